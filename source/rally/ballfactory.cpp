/*
 * Turns the ball settings, given in metres, into a Box2D body with one circle fixture at the
 * world's scale.
 */
#include "rally/ballfactory.h"

#include "parameters/constants.h"

b2Body* BallFactory::Create(b2World& world, ofVec2f position, ofVec2f velocity, float angle,
                            float spin, WorldScale scale) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = scale.ToWorld(position);
  definition.angle = angle;
  definition.linearVelocity = scale.ToWorld(velocity);
  // Angles hold no length, so angle and spin pass unscaled.
  definition.angularVelocity = spin;
  definition.linearDamping = linear_damping;
  definition.angularDamping = angular_damping;
  b2Body* body = world.CreateBody(&definition);
  b2CircleShape circle;
  circle.m_radius = scale.ToWorld(ball_radius);
  b2FixtureDef fixture;
  fixture.shape = &circle;
  // At scale 5 the circle's area grows 25 times and the density shrinks 25 times, which keeps the
  // mass.
  fixture.density = scale.DensityToWorld(density);
  fixture.restitution = restitution;
  fixture.friction = friction;
  fixture.restitutionThreshold = scale.RestitutionThreshold();
  body->CreateFixture(&fixture);
  return body;
}

void BallFactory::Destroy(b2World& world, b2Body* ball) {
  // Create attaches a single fixture, so the list's head is the whole list. Box2D forbids this
  // during a world step, contact callbacks included.
  ball->DestroyFixture(ball->GetFixtureList());
  world.DestroyBody(ball);
}
