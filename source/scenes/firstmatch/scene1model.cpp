/*
 * Starts the world without gravity and each racket on its own target, so no distance separates
 * them.
 */
#include "scenes/firstmatch/scene1model.h"

#include "parameters/constants.h"

Scene1Model::Scene1Model()
    : CourtWorld(b2Vec2(0, 0)),
      racket1_position(racket1_start_position),
      racket2_position(racket2_start_position),
      racket1_target(racket1_start_position),
      racket2_target(racket2_start_position),
      racket2_velocity(0, 0) {}
