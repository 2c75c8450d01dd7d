#include "rally/court.h"

#include "parameters/constants.h"

b2Body* Court::CreateBorder(b2World& world, Kind kind) {
  b2BodyDef definition;
  definition.position.Set(0, court_thickness);
  b2Body* body = world.CreateBody(&definition);
  const float top = kind == Kind::Closed ? float(court_height) : float(ceiling_height);
  const b2Vec2 points[4] = {{-half_court_length, 0},
                            {-half_court_length, top},
                            {half_court_length, top},
                            {half_court_length, 0}};
  b2ChainShape chain;
  // An open chain: the ghost vertices continue each end straight on.
  chain.CreateChain(points, 4, points[0] + (points[0] - points[1]), points[3] + (points[3] - points[2]));
  b2FixtureDef fixture;
  fixture.shape = &chain;
  body->CreateFixture(&fixture);
  return body;
}

b2Body* Court::CreateCourt(b2World& world, Kind kind) {
  b2BodyDef definition;
  definition.position.Set(0, half_court_thickness);
  b2Body* body = world.CreateBody(&definition);
  b2PolygonShape floor;
  floor.SetAsBox(half_court_length, half_court_thickness);
  b2FixtureDef fixture;
  fixture.shape = &floor;
  fixture.friction = friction;
  body->CreateFixture(&fixture);
  if (kind == Kind::Closed) {
    b2PolygonShape ceiling;
    ceiling.SetAsBox(half_court_length, court_thickness, b2Vec2(0, court_height - half_court_thickness), 0);
    fixture.shape = &ceiling;
    body->CreateFixture(&fixture);
  }
  return body;
}

b2Body* Court::CreateNet(b2World& world, Kind kind) {
  b2BodyDef definition;
  b2FixtureDef fixture;
  b2EdgeShape edge;
  fixture.shape = &edge;
  if (kind == Kind::Open) {
    definition.position.Set(0, court_thickness);
    b2Body* body = world.CreateBody(&definition);
    edge.SetTwoSided(b2Vec2(0, 0), b2Vec2(0, net_height));
    body->CreateFixture(&fixture);
    return body;
  }
  b2Body* body = world.CreateBody(&definition);
  edge.SetTwoSided(b2Vec2(0, court_thickness), b2Vec2(0, court_thickness + net_height));
  body->CreateFixture(&fixture);
  const float ceiling = court_height - court_thickness;
  edge.SetTwoSided(b2Vec2(0, ceiling), b2Vec2(0, ceiling - net_height));
  body->CreateFixture(&fixture);
  return body;
}
