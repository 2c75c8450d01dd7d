#include "scenes/practice/scene2controller.h"

#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "rally/court.h"
#include "rally/hittest.h"
#include "scene/scenehost.h"
#include "scenes/practice/scene2model.h"
#include "utilities/utilities.h"

namespace {

// A ball rests when it moves slower than this (m/s).
constexpr float kRestingSpeed = 5;
// Seconds after Setup before the machine fires its first ball.
constexpr float kMachineDelay = 8;
// Box2D's pairs (balls near each other, the floor, the walls) a settled heap of balls holds:
// the default court stays under half of this, ball for ball, and the first balls are free.
constexpr int kContactsPerBall = 8;
constexpr int kFreeBalls = 25;

// The practice racket reaches less far sideways and further up than a match
// racket, and hits twice as hard.
HitTest PracticeHit(WorldScale scale) {
  const double x = racket_speed + racket_radius;
  const double y = racket_speed + 2 * racket_radius;
  return HitTest({x, y}, 2, HitTest::kGateChance, scale);
}

}  // namespace

Scene2Controller::Scene2Controller(SceneHost& app, Scene2Model& model)
    : RallyController(app, model, Court::Kind::Open), scene_model(model) {}

Model& Scene2Controller::model() {
  return scene_model;
}

void Scene2Controller::Setup() {
  CreateBorder();
  CreateCourt();
  CreateNet();
  start_time = ofGetElapsedTimef();
  QueueScript();
}

void Scene2Controller::CreateBall(ofVec2f position, ofVec2f velocity, float angle, float spin) {
  Scene2Model& m = scene_model;
  m.balls.push_back(BallFactory::Create(m.world, position, velocity, angle, spin, m.scale));
}

void Scene2Controller::QueueScript() {
  scene_model.dialogue.Speed(20)
      .Foreground(ofColor::white)
      .Background(ofColor(0, 0, 0, 0))
      .Position("left", ofVec3f(192, 200, 0))
      .Position("right", ofVec3f(704, 200, 0))
      .Message("You know why you're here, right?", "right")
      .Pause(0.5)
      .Message("No.", "left")
      .Pause(0.5)
      .Message("Because you're bad at tennis.\nI'm gonna make you good.", "right")
      .Pause(2)
      .Clear();
}

void Scene2Controller::Update() {
  Scene2Model& m = scene_model;
  m.dialogue.Update();
  UpdateRackets();
  m.world.Step(delta_time * 0.5f, box2d_velocity_iterations, box2d_position_iterations);
  if (max_balls_goal <= m.right_count) {
    app.NextScene();
    return;
  }
  CountRestingBalls();
  FireBallMachine();
  if (!m.balls.empty() && TakeOutOnDelete(m.balls.front()))
    m.balls.pop_front();
  Controller::Update();
}

void Scene2Controller::CountRestingBalls() {
  Scene2Model& m = scene_model;
  m.right_count = 0;
  m.left_count = 0;
  for (const b2Body* ball : m.balls) {
    const float x = ball->GetPosition().x;
    if (!(m.scale.ToCourt(ball->GetLinearVelocity().Length()) < kRestingSpeed))
      continue;
    if (x > 0)
      m.right_count += 1;
    if (x < 0)
      m.left_count += 1;
  }
}

void Scene2Controller::FireBallMachine() {
  if (!(ofGetElapsedTimef() > start_time + kMachineDelay))
    return;
  if (!(int(scene_model.balls.size()) < max_balls))
    return;
  // A court whose balls press on one another everywhere (balls too large for it, a floor
  // over the machine, steps too long to keep them apart) costs Box2D more for every ball
  // added, without end: the machine holds fire while the court holds more contacts than a
  // settled heap of its balls would.
  const int balls = int(scene_model.balls.size());
  if (scene_model.world.GetContactCount() > kContactsPerBall * (balls + kFreeBalls))
    return;
  // Smooth noise sweeps the machine's aim: a stream of balls, not a spray.
  ofVec2f position = ball_initial_position;
  position.x -= ofNoise(-1.7f * ofGetElapsedTimef());
  position.y += ofSignedNoise(1.3f * ofGetElapsedTimef());
  const float degrees = ofSignedNoise(ofGetElapsedTimef()) * 30 - 15;
  const float strength = ofSignedNoise(1.3f * ofGetElapsedTimef()) * 0.1f + 1;
  const ofVec2f velocity = ofVec2f(ball_initial_velocity).getRotated(degrees) * strength;
  CreateBall(position, velocity, 0, angular_velocity * ofRandomf());
}

void Scene2Controller::UpdateRackets() {
  Scene2Model& m = scene_model;
  m.racket_position = Lerp(m.racket_position, m.racket_target, player_move_smooth_factor);
  SteerPlayer(m.racket_target, racket_speed);
  RacketCollide(m.racket_position, racket1_low_hit_direction, low_hit_mean, OF_KEY_LEFT,
                OF_KEY_RIGHT);
}

void Scene2Controller::RacketCollide(ofVec2f racket_position, ofVec2f direction, float mean,
                                     int key_a, int key_b) {
  const HitTest hit = PracticeHit(scene_model.scale);
  const bool a_held = KeyHeld(key_a);
  const bool b_held = KeyHeld(key_b);
  // Every ball gets its own gate: a crowd in reach is struck ball by ball.
  for (b2Body* ball : scene_model.balls)
    hit.Strike(*ball, racket_position, direction, mean, a_held, b_held);
}

void Scene2Controller::BeginContact(b2Contact*) {}

bool Scene2Controller::HasBall() const {
  return !scene_model.balls.empty();
}

ofVec2f Scene2Controller::BallPosition() const {
  return HasBall() ? scene_model.scale.ToCourt(scene_model.balls.back()->GetPosition()) : ofVec2f();
}

ofVec2f Scene2Controller::BallVelocity() const {
  return HasBall() ? scene_model.scale.ToCourt(scene_model.balls.back()->GetLinearVelocity())
                   : ofVec2f();
}

std::vector<RallyState::BallSighting> Scene2Controller::Balls() const {
  std::vector<BallSighting> sightings;
  sightings.reserve(scene_model.balls.size());
  for (const b2Body* ball : scene_model.balls) {
    const WorldScale& scale = scene_model.scale;
    sightings.push_back(
        {scale.ToCourt(ball->GetPosition()), scale.ToCourt(ball->GetLinearVelocity())});
  }
  return sightings;
}

ofVec2f Scene2Controller::RacketPosition() const {
  return scene_model.racket_position;
}
