#pragma once
#include <box2d/box2d.h>

#include "rally/worldscale.h"

// The physical court a rally plays on: the Box2D world at its scale, the court's own bodies
// and the ball in play (null while there is none). A rally scene's model is one.
//
//   struct MatchModel : Model, CourtWorld {
//     MatchModel() : CourtWorld(b2Vec2(0, -10)) {}
//   };
struct CourtWorld {
  // Gravity in metres a second squared, whatever the scale.
  explicit CourtWorld(b2Vec2 gravity, WorldScale scale = WorldScale());

  const WorldScale scale;
  b2World world;
  b2Body* ball = nullptr;
  b2Body* court = nullptr;
  b2Body* border = nullptr;
  b2Body* net = nullptr;
};
