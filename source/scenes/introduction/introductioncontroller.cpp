/*
 * Runs the falling squares. Each frame first checks for input, which ends the scene's work at
 * once, then may add a square, steps the world, and finally wraps or removes squares. The model's
 * list and its world must hold the same bodies, so creation and removal change both together.
 */
#include "scenes/introduction/introductioncontroller.h"

#include "parameters/constants.h"
#include "scene/scenehost.h"
#include "scenes/introduction/introductionmodel.h"
#include "sound/music.h"
#include "utilities/utilities.h"

namespace {
// SetAsBox takes half extents, so the squares are 0.5 wide, the side the view draws.
constexpr float kHalfSide = 0.25f;
// The squares fall at a tenth of their physical speed.
constexpr float kSlowMotion = 0.1f;
// A square's half diagonal is about 0.35, so at this height it lies wholly below y = 0.
constexpr float kRemovalHeight = -1;
}  // namespace

IntroductionController::IntroductionController(SceneHost& app, IntroductionModel& model)
    : Controller(app), scene_model(model) {}

Model& IntroductionController::model() {
  return scene_model;
}

void IntroductionController::Setup() {
  app.GetMusic().TriggerTransition(kCue);
}

void IntroductionController::Update() {
  IntroductionModel& m = scene_model;
  if (AnyButtonPressed() || AnyKeyPressed()) {
    app.NextScene();
    return;
  }
  // One test, not a loop on the live clock: with no delay set on the panel a
  // loop would never catch up with the clock.
  if (ofGetElapsedTimef() > m.last_box_time + IntroductionModel::create_delay) {
    // One draw a statement: the order of a call's arguments is the compiler's to choose.
    const float height = court_height + 1 + ofRandomf();
    const float angle = ofRandomuf() * PI;
    const float spin = 10 * ofRandomf();
    CreateBox(ofVec2f(1, height), ofVec2f(0, 0), angle, spin);
    // Restarts the delay from now, so a long frame leaves no backlog of squares to make up.
    m.last_box_time = ofGetElapsedTimef();
  }
  // Shortening the step slows falling and spinning alike. Bodies are destroyed only after it,
  // because Box2D forbids that during a step.
  m.world.Step(kSlowMotion * delta_time, box2d_velocity_iterations, box2d_position_iterations);
  WrapAndRemoveBoxes();
  Controller::Update();
}

void IntroductionController::WrapAndRemoveBoxes() {
  IntroductionModel& m = scene_model;
  for (auto box = m.boxes.begin(); box != m.boxes.end();) {
    b2Body* body = *box;
    // Shifting by a whole court length keeps the overshoot: a square 0.1 past the left side
    // reappears 0.1 inside the right one.
    if (body->GetPosition().x < -half_court_length) {
      body->SetTransform(body->GetPosition() + b2Vec2(court_length, 0), body->GetAngle());
    }
    if (body->GetPosition().x > half_court_length) {
      body->SetTransform(body->GetPosition() - b2Vec2(court_length, 0), body->GetAngle());
    }
    if (body->GetPosition().y < kRemovalHeight) {
      body->DestroyFixture(body->GetFixtureList());
      m.world.DestroyBody(body);
      // erase returns the next square, so only the other branch advances the iterator.
      box = m.boxes.erase(box);
    } else {
      ++box;
    }
  }
}

void IntroductionController::CreateBox(ofVec2f position, ofVec2f velocity, float angle,
                                       float spin) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = Box2dVector(position);
  definition.angle = angle;
  definition.linearVelocity = Box2dVector(velocity);
  definition.angularVelocity = spin;
  definition.linearDamping = linear_damping;
  definition.angularDamping = angular_damping;
  b2Body* body = scene_model.world.CreateBody(&definition);
  b2PolygonShape square;
  square.SetAsBox(kHalfSide, kHalfSide);
  b2FixtureDef fixture;
  fixture.shape = &square;
  fixture.density = density;
  fixture.restitution = 0;
  fixture.friction = friction;
  // Box2D copies the shape, so the local square may go out of scope.
  body->CreateFixture(&fixture);
  scene_model.boxes.push_back(body);
}
