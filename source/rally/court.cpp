#include "rally/court.h"

#include <cmath>

#include "kit/utils/oflog.h"
#include "parameters/constants.h"

namespace {

// Box2D refuses chain links shorter than its linear slop; a wall keeps a margin above it.
constexpr float kShortestWall = 10 * b2_linearSlop;

// The length a wall is built with, in metres: the parameter's, or where that leaves no
// wall, the last good one (the slider's least before any was built), set back into the
// parameter so that all of the game agrees on it.
float WallLength(Parameter<float>& parameter, float& last_good, WorldScale scale) {
  const float metres = parameter;
  if (std::isfinite(metres) && scale.ToWorld(metres) > kShortestWall) {
    last_good = metres;
    return metres;
  }
  const float kept = last_good > 0 ? last_good : parameter.GetMinimum();
  ofLogLinef("court", "%s = %g leaves no room for a court; keeping %g", parameter.GetName().c_str(),
             double(metres), double(kept));
  parameter = kept;
  return kept;
}

// Bounces slower than a metre a second are dead, in whatever units the world counts.
b2FixtureDef Fixture(WorldScale scale) {
  b2FixtureDef fixture;
  fixture.restitutionThreshold = scale.RestitutionThreshold();
  return fixture;
}

}  // namespace

b2Body* Court::CreateBorder(b2World& world, Kind kind, WorldScale scale) {
  // The lengths the last borders were built with, which a degenerate size falls back to.
  static float last_half_length = 0, last_court_height = 0, last_ceiling_height = 0;
  const float side = scale.ToWorld(WallLength(half_court_length, last_half_length, scale));
  const float top =
      scale.ToWorld(kind == Kind::Closed ? WallLength(court_height, last_court_height, scale)
                                         : WallLength(ceiling_height, last_ceiling_height, scale));
  b2BodyDef definition;
  definition.position.Set(0, scale.ToWorld(court_thickness));
  b2Body* body = world.CreateBody(&definition);
  const b2Vec2 points[4] = {{-side, 0}, {-side, top}, {side, top}, {side, 0}};
  b2ChainShape chain;
  // An open chain: the ghost vertices continue each end straight on.
  chain.CreateChain(points, 4, points[0] + (points[0] - points[1]),
                    points[3] + (points[3] - points[2]));
  b2FixtureDef fixture = Fixture(scale);
  fixture.shape = &chain;
  body->CreateFixture(&fixture);
  return body;
}

b2Body* Court::CreateCourt(b2World& world, Kind kind, WorldScale scale) {
  b2BodyDef definition;
  definition.position.Set(0, scale.ToWorld(half_court_thickness));
  b2Body* body = world.CreateBody(&definition);
  b2PolygonShape floor;
  floor.SetAsBox(scale.ToWorld(half_court_length), scale.ToWorld(half_court_thickness));
  b2FixtureDef fixture = Fixture(scale);
  fixture.shape = &floor;
  fixture.friction = friction;
  body->CreateFixture(&fixture);
  if (kind == Kind::Closed) {
    b2PolygonShape ceiling;
    ceiling.SetAsBox(scale.ToWorld(half_court_length), scale.ToWorld(court_thickness),
                     b2Vec2(0, scale.ToWorld(court_height - half_court_thickness)), 0);
    fixture.shape = &ceiling;
    body->CreateFixture(&fixture);
  }
  return body;
}

b2Body* Court::CreateNet(b2World& world, Kind kind, WorldScale scale) {
  b2BodyDef definition;
  b2FixtureDef fixture = Fixture(scale);
  b2EdgeShape edge;
  fixture.shape = &edge;
  if (kind == Kind::Open) {
    definition.position.Set(0, scale.ToWorld(court_thickness));
    b2Body* body = world.CreateBody(&definition);
    edge.SetTwoSided(b2Vec2(0, 0), b2Vec2(0, scale.ToWorld(net_height)));
    body->CreateFixture(&fixture);
    return body;
  }
  b2Body* body = world.CreateBody(&definition);
  const float floor = court_thickness;
  const float ceiling = court_height - court_thickness;
  edge.SetTwoSided(scale.ToWorld(b2Vec2(0, floor)), scale.ToWorld(b2Vec2(0, floor + net_height)));
  body->CreateFixture(&fixture);
  edge.SetTwoSided(scale.ToWorld(b2Vec2(0, ceiling)),
                   scale.ToWorld(b2Vec2(0, ceiling - net_height)));
  body->CreateFixture(&fixture);
  return body;
}
