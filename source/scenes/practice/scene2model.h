#pragma once
#include <box2d/box2d.h>

#include <deque>

#include "dialogue/dialogue.h"
#include "kit/of.h"
#include "rally/courtworld.h"
#include "scene/model.h"

// The practice: an open court under world gravity, the balls the machine has
// fired (oldest first), the player's one racket and the counts of balls
// resting on either half.
class Scene2Model : public Model, public CourtWorld {
 public:
  // The racket starts where the previous scene left it.
  explicit Scene2Model(ofVec3f position);

  // Up to `max_balls` balls crowd this court, all in `balls` (the court world's one `ball`
  // stays null): its world counts in fifths of a metre, which keeps Box2D's broad-phase
  // padding small beside a ball.
  std::deque<b2Body*> balls;
  ofVec2f racket_position;
  ofVec2f racket_target;
  float right_count = 0;
  float left_count = 0;
  Dialogue dialogue;
};
