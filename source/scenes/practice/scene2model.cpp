/*
 * Position and target start at the same point, so the racket rests until steered.
 */
#include "scenes/practice/scene2model.h"

#include "parameters/constants.h"

Scene2Model::Scene2Model(ofVec3f position)
    : CourtWorld(b2Vec2(gravity_vector), WorldScale(5)),
      racket_position(position.x, position.y),
      racket_target(position.x, position.y),
      dialogue("weird4.wav") {}
