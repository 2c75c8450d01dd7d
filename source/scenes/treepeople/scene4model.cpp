/*
 * Starts the racket on its own target, so it rests until the target moves.
 */
#include "scenes/treepeople/scene4model.h"

#include "parameters/constants.h"

Scene4Model::Scene4Model(ofVec3f position)
    : CourtWorld(b2Vec2(gravity_vector)),
      racket_position(position.x, position.y),
      racket_target(position.x, position.y),
      dialogue("weird3.wav") {}
