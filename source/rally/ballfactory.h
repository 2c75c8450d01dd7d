#pragma once
#include <box2d/box2d.h>

#include "kit/of.h"
#include "rally/worldscale.h"

// Makes and removes the dynamic ball bodies every court scene plays with: a
// circle of `ball_radius` with the game's density, restitution, friction and
// damping. Position and velocity are in metres, the body at the world's scale.
//
//   b2Body* ball = BallFactory::Create(world, {6, 2}, {0, 0}, 0, 0);
//   BallFactory::Destroy(world, ball);
class BallFactory {
 public:
  static b2Body* Create(b2World& world, ofVec2f position, ofVec2f velocity, float angle, float spin,
                        WorldScale scale = WorldScale());
  // Destroys the ball's fixture and then its body; the caller forgets the pointer.
  static void Destroy(b2World& world, b2Body* ball);
};
