/*
 * Gives each racket a target equal to its starting position, so neither moves until its target is
 * steered.
 */
#include "scenes/opponents/scene3model.h"

#include "parameters/constants.h"

Scene3Model::Scene3Model(ofVec3f player_position)
    : CourtWorld(b2Vec2(gravity_vector)),
      racket1_position(player_position.x, player_position.y),
      racket2_position(racket2_start_position),
      racket1_target(player_position.x, player_position.y),
      racket2_target(racket2_start_position) {}
