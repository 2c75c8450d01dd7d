#pragma once
#include <box2d/box2d.h>

#include <deque>

#include "scene/model.h"
#include "dialogue/dialogue.h"
#include "kit/of.h"
#include "rally/worldscale.h"

// The practice: an open court under world gravity, the balls the machine has
// fired (oldest first), the player's one racket and the counts of balls
// resting on either half.
class Scene2Model : public Model {
 public:
  // The racket starts where the previous scene left it.
  explicit Scene2Model(ofVec3f position);

  // Up to `max_balls` balls crowd this court: its world counts in fifths of a
  // metre, which keeps Box2D's broad-phase padding small beside a ball.
  const WorldScale scale{5};
  b2World world;
  std::deque<b2Body*> balls;
  b2Body* border = nullptr;
  b2Body* court = nullptr;
  b2Body* net = nullptr;
  ofVec2f racket_position;
  ofVec2f racket_target;
  float right_count = 0;
  float left_count = 0;
  Dialogue dialogue;
};
