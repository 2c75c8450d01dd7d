#include "rally/ballfactory.h"

#include "parameters/constants.h"
#include "utilities/utilities.h"

b2Body* BallFactory::Create(b2World& world, ofVec2f position, ofVec2f velocity, float angle, float spin) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = Box2dVector(position);
  definition.angle = angle;
  definition.linearVelocity = Box2dVector(velocity);
  definition.angularVelocity = spin;
  definition.linearDamping = linear_damping;
  definition.angularDamping = angular_damping;
  b2Body* body = world.CreateBody(&definition);
  b2CircleShape circle;
  circle.m_radius = ball_radius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = density;
  fixture.restitution = restitution;
  fixture.friction = friction;
  body->CreateFixture(&fixture);
  return body;
}

void BallFactory::Destroy(b2World& world, b2Body* ball) {
  ball->DestroyFixture(ball->GetFixtureList());
  world.DestroyBody(ball);
}
