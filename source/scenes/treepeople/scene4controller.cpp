/*
 * Runs the rally as a story told by landings. BeginContact, called inside the physics step,
 * records a landing and plays its sounds; the next Update removes the ball. story_index picks the
 * target, voice and picture, while untold_landings lets the script fall behind without losing a
 * line. Update keeps a fixed order: script, ball removal, growth and particles, racket, physics
 * step, trail, new serve. Setup must run first, as the lobs read the tree bodies it creates.
 */
#include "scenes/treepeople/scene4controller.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "rally/court.h"
#include "rally/hittest.h"
#include "scene/scenehost.h"
#include "sound/music.h"
#include "utilities/utilities.h"

namespace {
constexpr int kLast = Scene4Model::kTreePeople - 1;
// One landing past the last tree person ends the scene at once.
constexpr int kEndingLanding = Scene4Model::kTreePeople + 1;
constexpr float kLaunchAngles[Scene4Model::kTreePeople] = {80, 50, 40, 30, 20};
constexpr float kSlowMotion = 1.0f / 6;
// Added once per frame whatever the time scale, so a full rise takes about 1440 frames.
constexpr float kGrowthStep = 1.0f / 1440;
constexpr int kParticleEveryFrames = 30;
// A life of about 480 frames; with one particle every 30 frames, a rising picture has about 16
// alive at a time.
constexpr float kParticleLifeStep = 1.0f / 480;
constexpr float kTreeRadius = 1;
const char* const kCollide = "collide";
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
}  // namespace

Scene4Controller::Scene4Controller(SceneHost& app, Scene4Model& model)
    : RallyController(app, model, Court::Kind::Open), scene_model(model) {
  // Names follow the story, not the bodies: index 0, "tree1", is the voice of the farthest tree
  // person, body 4.
  for (int i = 0; i < Scene4Model::kTreePeople; ++i)
    tree_sound_names[i] = "tree" + std::to_string(i + 1);
}

Model& Scene4Controller::model() {
  return scene_model;
}

void Scene4Controller::Setup() {
  CreateBorder();
  CreateCourt();
  CreateNet();
  CreateTreePeople();
  scene_model.world.SetContactListener(this);
  QueueScript();
}

void Scene4Controller::CreateTreePeople() {
  float x = 2;
  for (b2Body*& tree : scene_model.tree_people) {
    // Disabled: they never collide and only give the lobs their targets.
    b2BodyDef definition;
    // The centre sits one radius above the court's surface, so the circle just rests on it.
    definition.position.Set(x, court_thickness + kTreeRadius);
    definition.enabled = false;
    tree = scene_model.world.CreateBody(&definition);
    b2CircleShape circle;
    circle.m_radius = kTreeRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    tree->CreateFixture(&fixture);
    tree->SetEnabled(false);
    x += 2 * ball_radius + 2;
  }
}

void Scene4Controller::QueueScript() {
  Scene4Model& m = scene_model;
  // Five barriers share one name, one before each line, so each trigger lets a single line
  // through.
  m.dialogue.Speed(10)
      .Foreground(ofColor::white)
      .Background(ofColor::black)
      .Position("tree0", ofVec3f(512, 100, 0))
      .Position("tree1", ofVec3f(512, 180, 0))
      .Position("tree2", ofVec3f(512, 245, 0))
      .Position("tree3", ofVec3f(512, 295, 0))
      .Position("tree4", ofVec3f(512, 330, 0))
      .Barrier(kCollide)
      .Speed(276.0f / 45)
      .Message(
          "Ladies and gentlemen,\nwe are proud to present\na short story,\n\"Nothing is real.\"",
          "tree0")
      .Barrier(kCollide)
      .Speed(204.0f / 45)
      .Message("The trees and\nthe tree people\nwere in disagreement.", "tree1")
      .Barrier(kCollide)
      .Speed(148.0f / 45)
      .Message("\"Let's work it out,\"\none person said.", "tree2")
      .Barrier(kCollide)
      .Speed(80.0f / 45)
      .Message("But nothing changed.", "tree3")
      .Barrier(kCollide)
      .Speed(32.0f / 45)
      .Message("The end.", "tree4")
      .Pause(12.3f)
      .Then([&m] { m.finished = true; });
}

float Scene4Controller::LaunchAngle(int tree) {
  return kLaunchAngles[tree];
}

float Scene4Controller::LobSpeed(double distance, double angle_degrees) {
  // Launch and landing are taken as level. With distance 10 and gravity 10, 45 degrees needs speed
  // 10, while 80 degrees needs about 17.1, since sin 160 is about 0.34.
  const double squared =
      distance * double(gravity) / std::sin(2 * angle_degrees * kRadiansPerDegree);
  // The comparison is also false for NaN, which therefore gives 0 too.
  return squared > 0 ? float(std::sqrt(squared)) : 0.0f;
}

void Scene4Controller::Update() {
  Scene4Model& m = scene_model;
  if (m.finished) {
    app.NextScene();
    return;
  }
  TellUntoldLanding();
  m.dialogue.Update();
  // Box2D forbids destroying a body while the world is stepping, so the ball that landed in the
  // last step is removed here, before the next one.
  if (m.collided) {
    if (m.ball != nullptr) {
      DestroyBall(m.ball);
      m.ball = nullptr;
    }
    m.collided = false;
  }
  GrowTreePeople();
  MoveParticles();
  if (m.story_index >= kEndingLanding) {
    app.NextScene();
    return;
  }
  UpdateRackets();
  m.world.Step(delta_time * m.time_scale, box2d_velocity_iterations, box2d_position_iterations);
  RecordTrail();
  // After a landing the new ball is served in the same frame the old one went, but after
  // RecordTrail, so that frame adds no trail point.
  if (m.ball == nullptr) {
    const ofVec2f serve = ofVec2f(ball_initial_position) + ofVec2f(0, 2);
    CreateBall(serve, ball_initial_velocity, 0, angular_velocity * ofRandomf());
  }
  TakeOutOnDelete(m.ball);
  Controller::Update();
}

void Scene4Controller::TellUntoldLanding() {
  Scene4Model& m = scene_model;
  // At most one landing is told per call: if two are waiting, the second stays counted until the
  // script blocks at its next barrier.
  if (m.untold_landings > 0 && m.dialogue.IsBlocked(kCollide)) {
    m.dialogue.Trigger(kCollide);
    --m.untold_landings;
  }
}

void Scene4Controller::GrowTreePeople() {
  Scene4Model& m = scene_model;
  const bool shed = ofGetFrameNum() % kParticleEveryFrames == 0;
  for (int i = 0; i < Scene4Model::kTreePeople; ++i) {
    if (!m.struck[i] || m.FullyGrown(i))
      continue;
    m.growth[i] += kGrowthStep;
    // A rise of about 1440 frames sheds some 48 particles, each starting at height 0 below its
    // tree person.
    if (shed) {
      const ofVec2f at(m.tree_people[i]->GetPosition().x, 0);
      m.particles.push_back({at, ofVec2f(3 * ofRandomf(), 2), ofRandomf(), 10 * ofRandomf(), 1});
    }
  }
}

void Scene4Controller::MoveParticles() {
  Scene4Model& m = scene_model;
  const float step = delta_time * m.time_scale;
  for (Scene4Model::Particle& particle : m.particles) {
    particle.angle += particle.spin * step;
    particle.position += step * particle.velocity;
    // A particle lives the same number of frames whatever the time scale.
    particle.life -= kParticleLifeStep;
  }
  m.particles.erase(
      std::remove_if(m.particles.begin(), m.particles.end(),
                     [](const Scene4Model::Particle& particle) { return particle.life <= 0; }),
      m.particles.end());
}

void Scene4Controller::RecordTrail() {
  Scene4Model& m = scene_model;
  // Both deques grow and shrink together, because the view pairs them by index. With a length of
  // 60, the 61st point stays until the next call drops the oldest. Points are also dropped while
  // there is no ball.
  if (int(m.trail_positions.size()) > ball_trail_length) {
    m.trail_positions.pop_front();
    m.trail_wobble.pop_front();
  }
  if (m.ball == nullptr)
    return;
  const b2Vec2 position = m.ball->GetPosition();
  m.trail_positions.emplace_back(position.x, position.y, 0);
  const float wobble_x = ofSignedNoise(8 * m.time_scale * ofGetElapsedTimef());
  const float wobble_y = ofSignedNoise(-8 * m.time_scale * ofGetElapsedTimef());
  m.trail_wobble.emplace_back(2 * wobble_x, 2 * wobble_y, 0);
}

void Scene4Controller::UpdateRackets() {
  Scene4Model& m = scene_model;
  // The racket moves before the target is steered, so a change SteerPlayer makes to the target
  // reaches the racket on the next frame.
  m.racket_position = Lerp(m.racket_position, m.racket_target, player_move_smooth_factor);
  SteerPlayer(m.racket_target, racket_speed * m.time_scale);
  RacketCollide(m.racket_position);
}

void Scene4Controller::RacketCollide(ofVec2f racket_position) {
  Scene4Model& m = scene_model;
  if (m.ball == nullptr)
    return;
  const ofVec2f ball = OpenFrameworksVector(m.ball->GetPosition());
  if (!HitTest::GateOpen())
    return;
  if (!HitTest(HitTest::StandardReach()).InReach(ball, racket_position))
    return;
  // Every tree person has been reached: the story is told, the racket rests.
  if (m.story_index > kLast)
    return;
  // The story runs from the farthest tree person to the nearest: story_index 0 aims at tree 4 at
  // 20 degrees, story_index 4 at tree 0 at 80 degrees.
  const int tree = kLast - m.story_index;
  const double distance = double(m.tree_people[tree]->GetPosition().x) - ball.x;
  const float angle = LaunchAngle(tree);
  // The velocity is replaced, not added to, so the lob depends on where the ball is and not on how
  // it arrived.
  m.ball->SetLinearVelocity(Box2dVector(LobSpeed(distance, angle) * ofVec2f(1, 0).rotated(angle)));
  m.ball->SetAngularVelocity(0);
  sounds.PlayHit(racket_position.x / half_court_length);
}

void Scene4Controller::BeginContact(b2Contact* contact) {
  Scene4Model& m = scene_model;
  b2Body* a = contact->GetFixtureA()->GetBody();
  b2Body* b = contact->GetFixtureB()->GetBody();
  if (m.ball != nullptr && (a == m.ball || b == m.ball)) {
    b2Body* other = a == m.ball ? b : a;
    // Court contacts on the left half are plain bounces: they make a sound but do not advance the
    // story.
    if (other == m.court && m.ball->GetPosition().x > 0)
      Land();
  }
  if (m.ball != nullptr)
    sounds.PanBounces(m.ball->GetPosition().x / half_court_length);
  sounds.PlayBounce();
  std::cout << "bounces\n";
}

void Scene4Controller::Land() {
  Scene4Model& m = scene_model;
  // Past the last tree person a landing strikes nothing; it still counts and ends the scene.
  if (m.story_index <= kLast) {
    // struck is indexed by body and the voice by story order: the first landing marks struck[4]
    // and plays "tree1". Both need story_index before it is advanced below.
    m.struck[kLast - m.story_index] = true;
    app.GetMusic().PlaySoundEffect(tree_sound_names[m.story_index]);
  }
  ++m.untold_landings;
  ++m.story_index;
  m.collided = true;
  // True for the first landing alone, as time_scale then stays at a sixth.
  if (m.time_scale == 1) {
    m.time_scale = kSlowMotion;
    sounds.SetVolume(0);
  }
}

ofVec2f Scene4Controller::RacketPosition() const {
  return scene_model.racket_position;
}

// The world's own vector, unscaled: slow motion shortens the physics step and leaves gravity as it
// is.
ofVec2f Scene4Controller::Gravity() const {
  return OpenFrameworksVector(scene_model.world.GetGravity());
}
