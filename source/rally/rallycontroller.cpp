/*
 * Joins a rally scene to its court world: bodies are built and removed at that world's scale, and
 * positions and velocities are read back in metres. The bodies live in the CourtWorld passed in,
 * which must outlive the controller.
 */
#include "rally/rallycontroller.h"

#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "utilities/utilities.h"

RallyController::RallyController(SceneHost& app, CourtWorld& court_world, Court::Kind kind)
    : Controller(app), court_world(court_world), kind(kind) {}

bool RallyController::HasBall() const {
  return court_world.ball != nullptr;
}

ofVec2f RallyController::BallPosition() const {
  // Without a ball this is the zero vector, also a valid court position, so HasBall tells the two
  // apart.
  return HasBall() ? court_world.scale.ToCourt(court_world.ball->GetPosition()) : ofVec2f();
}

ofVec2f RallyController::BallVelocity() const {
  return HasBall() ? court_world.scale.ToCourt(court_world.ball->GetLinearVelocity()) : ofVec2f();
}

void RallyController::CreateBorder() {
  court_world.border = Court::CreateBorder(court_world.world, kind, court_world.scale);
}

void RallyController::CreateCourt() {
  court_world.court = Court::CreateCourt(court_world.world, kind, court_world.scale);
}

void RallyController::CreateNet() {
  court_world.net = Court::CreateNet(court_world.world, kind, court_world.scale);
}

void RallyController::CreateBall(ofVec2f position, ofVec2f velocity, float angle, float spin) {
  // The old pointer is overwritten and its body stays in the world, so a ball to be removed is
  // destroyed first.
  court_world.ball =
      BallFactory::Create(court_world.world, position, velocity, angle, spin, court_world.scale);
}

bool RallyController::PlayerOnLeft() const {
  return true;
}

ofVec2f RallyController::Gravity() const {
  return OpenFrameworksVector(gravity_vector);
}

void RallyController::DestroyBall(b2Body* body) {
  BallFactory::Destroy(court_world.world, body);
}

void RallyController::SteerPlayer(ofVec2f& target, float step) const {
  if (KeyHeld(OF_KEY_LEFT) && target.x > -half_court_length)
    target.x -= step;
  // The test leaves room for the coming step: with a step of 0.1 and a radius of 0.3 the racket
  // moves only while x is below -0.4, and so stays below -0.3.
  if (KeyHeld(OF_KEY_RIGHT) && target.x < -step - racket_radius)
    target.x += step;
}

bool RallyController::TakeOutOnDelete(b2Body*& ball) {
  if (!KeyPressedThisFrame(OF_KEY_DEL) || ball == nullptr)
    return false;
  DestroyBall(ball);
  // Only the pointer passed in is cleared; another copy of it would dangle.
  ball = nullptr;
  return true;
}
