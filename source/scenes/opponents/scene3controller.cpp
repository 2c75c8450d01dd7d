/*
 * Drives the match through model flags that the script and the physics callbacks set and Update
 * acts on. A script callback raises serving, Update drops a ball, and hits and court contacts
 * change bounces until the current opponent's threshold is reached. OnPointBounce then wakes the
 * script with a trigger. The script runs first in a frame, so a new opponent's rules hold for the
 * rest of that frame.
 */
#include "scenes/opponents/scene3controller.h"

#include <algorithm>

#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "rally/court.h"
#include "rally/hittest.h"
#include "scene/scenehost.h"
#include "scenes/opponents/scene3model.h"
#include "sound/loopset.h"
#include "sound/music.h"
#include "sound/opponentmusic.h"
#include "utilities/utilities.h"

namespace {

// The end fade takes 156 frames to white.
constexpr float kEndFadeStep = 1.0f / 156;
constexpr float kFlapStep = 1.5f;
constexpr float kParticleAgeing = 1.0f / 480;
const ofVec2f kParticleFall(0, -0.5f);
constexpr float kSlowMotion = 0.1f;

// The obstacle of the score itself: four edges, the third the upright one.
const b2Vec2 kEightEdges[4][2] = {
    {{4.52842f, 10.845f}, {3.97107f, 10.2412f}},
    {{3.4834f, 10.3341f}, {8.84783f, 5.92178f}},
    {{9.26584f, 5.66633f}, {9.26584f, 6.66633f}},
    {{9.46773f, 6.01467f}, {6.54879f, 2.71705f}},
};
constexpr int kBounceEdge = 2;

ofVec2f FarEnd() {
  return ofVec2f(half_court_length, racket_radius + court_thickness);
}

}  // namespace

Scene3Controller::Scene3Controller(SceneHost& app, Scene3Model& model)
    : RallyController(app, model, Court::Kind::Open), scene_model(model) {}

Model& Scene3Controller::model() {
  return scene_model;
}

const Opponent& Scene3Controller::CurrentOpponent() const {
  return roster[scene_model.opponent];
}

void Scene3Controller::Setup() {
  CreateBorder();
  CreateCourt();
  CreateEight();
  CreateNet();
  scene_model.world.SetContactListener(this);
  QueueScript();
}

// The body starts disabled and touches nothing until it is enabled. CreateFixture clones the
// shape, so one edge object serves for all four.
void Scene3Controller::CreateEight() {
  b2BodyDef definition;
  definition.enabled = false;
  b2Body* eight = scene_model.world.CreateBody(&definition);
  b2EdgeShape edge;
  b2FixtureDef fixture;
  fixture.shape = &edge;
  for (int i = 0; i < 4; ++i) {
    edge.SetTwoSided(kEightEdges[i][0], kEightEdges[i][1]);
    b2Fixture* made = eight->CreateFixture(&fixture);
    if (i == kBounceEdge)
      eight_bounce_edge = made;
  }
  scene_model.eight = eight;
}

void Scene3Controller::QueueScript() {
  Scene3Model& m = scene_model;
  m.dialogue.Speed(25)
      .PunctuationDelay(0)
      .FontSize(16)
      .Foreground(ofColor::black)
      .Position("court", ofVec3f(768, 600, 0))
      .Position("right", ofVec3f(512, 50, 0))
      .Then([this] { SetMusicFor(0); });
  // The callbacks capture k by value because the script calls them after this loop has moved on.
  // The last opponent, k = 9, has no successor, so its next_music does nothing.
  for (int k = 0; k < Roster::kSize; ++k) {
    Opponent::Turn turn;
    turn.start = [this, k] { StartOpponent(k); };
    turn.next_music = [this, k] {
      if (k + 1 < Roster::kSize)
        SetMusicFor(k + 1);
    };
    turn.serve_again = [this] { ServeAgain(); };
    roster[k].QueueTurn(m.dialogue, turn);
  }
}

// Start runs while scene_model.opponent still holds the old index, so an opponent's Start must not
// rely on it.
void Scene3Controller::StartOpponent(int index) {
  const Opponent& next = roster[index];
  next.Start(scene_model);
  scene_model.ball_live = next.BallLiveAtStart();
  scene_model.serving = true;
  scene_model.opponent = index;
}

// Clearing ball_live means the new serve has to be hit before its bounces count.
void Scene3Controller::ServeAgain() {
  scene_model.ball_live = false;
  scene_model.serving = true;
}

void Scene3Controller::SetMusicFor(int index) {
  LoopSet* loops = app.GetMusic().GetSoundEffect<LoopSet>("opponents");
  if (loops != nullptr)
    loops->SetVolumeTargets(OpponentMusic::Shares(index));
}

void Scene3Controller::Update() {
  Scene3Model& m = scene_model;
  m.dialogue.Update();
  if (m.points >= Roster::kSize)
    m.end_fade += kEndFadeStep;
  if (m.end_fade >= 1) {
    app.NextScene();
    return;
  }
  // Comes before UpdateRackets: a hit on the won ball would set bounces back to 0, and the ball
  // would stay on court with its point already given.
  ClearWonPoint();
  if (!CurrentOpponent().KeepsDecoys() && !m.extra_balls.empty())
    RemoveDecoys();
  UpdateRackets();
  // Slow motion shortens only the physics step; the particles and the card flap keep their full
  // pace.
  const float step = m.slow_motion ? kSlowMotion * delta_time : float(delta_time);
  m.world.Step(step, box2d_velocity_iterations, box2d_position_iterations);
  UpdateParticles();
  UpdateTrail();
  // serving stays true through the rally, so a ball that disappears is replaced. The default
  // OnPointBounce clears it, and then no ball drops until the script asks for one.
  if (m.serving && m.ball == nullptr)
    Serve();
  TakeOutOnDelete(m.ball);
  if (m.flap_angle <= 180 - kFlapStep)
    m.flap_angle += kFlapStep;
  CurrentOpponent().EndFrame(m);
  Controller::Update();
}

// The ball of a won point goes in the frame after, outside the physics step.
void Scene3Controller::ClearWonPoint() {
  Scene3Model& m = scene_model;
  if (m.bounces < CurrentOpponent().PointThreshold())
    return;
  if (m.ball != nullptr)
    DestroyBall(m.ball);
  m.ball = nullptr;
  m.bounces = 0;
}

void Scene3Controller::RemoveDecoys() {
  for (b2Body* decoy : scene_model.extra_balls)
    DestroyBall(decoy);
  scene_model.extra_balls.clear();
}

void Scene3Controller::UpdateParticles() {
  std::vector<Scene3Model::Particle>& particles = scene_model.particles;
  for (Scene3Model::Particle& p : particles) {
    p.angle += p.spin * delta_time;
    p.position += delta_time * p.velocity;
    p.velocity += delta_time * kParticleFall;
    p.life -= kParticleAgeing;
  }
  particles.erase(std::remove_if(particles.begin(), particles.end(),
                                 [](const Scene3Model::Particle& p) { return p.life <= 0; }),
                  particles.end());
}

// One entry leaves per frame at most, so a trail left behind drains slowly.
void Scene3Controller::UpdateTrail() {
  Scene3Model& m = scene_model;
  const bool keeps = CurrentOpponent().KeepsTrail();
  // A limit below 0 is raised to 0, since as size_t it would turn into a huge number. With a limit
  // of 100 and a ball in play, the trail settles at 101: one entry leaves, then one is added.
  const bool too_long = m.trail.size() > size_t(std::max(0, int(ball_trail_length_scholar)));
  if (too_long || (!keeps && !m.trail.empty()))
    m.trail.pop_front();
  if (m.ball != nullptr && keeps) {
    const b2Vec2 p = m.ball->GetPosition();
    m.trail.push_back({ofVec3f(p.x, p.y, 0), nullptr});
  }
}

// The ball drops at rest from the top of the court over the opponent's half.
void Scene3Controller::Serve() {
  Scene3Model& m = scene_model;
  const float spin = -ofRandomuf() * angular_velocity;
  CreateBall(ofVec2f(0.377f * half_court_length, court_height), ofVec2f(0, 0), 0, spin);
  const Opponent& rule = CurrentOpponent();
  rule.OnServe(m);
  // Setting the position along with the target makes the racket jump to the far end instead of
  // gliding there.
  if (rule.ReturnsToFarEndAtServe(m)) {
    m.racket2_target = FarEnd();
    m.racket2_position = FarEnd();
  }
}

void Scene3Controller::UpdateRackets() {
  Scene3Model& m = scene_model;
  const Opponent& rule = CurrentOpponent();
  // The positions ease toward the targets left by the previous frame; the steering below shows
  // from the next frame on.
  m.racket1_position = Lerp(m.racket1_position, m.racket1_target, player_move_smooth_factor);
  m.racket2_position = Lerp(m.racket2_position, m.racket2_target, rule.SmoothFactor(m));
  SteerPlayer(m.racket1_target, racket_speed);
  rule.Move(m);
  RacketCollide(m.racket1_position, racket1_low_hit_direction, low_hit_mean, OF_KEY_LEFT,
                OF_KEY_RIGHT, false);
  if (rule.Hits(m)) {
    RacketCollide(m.racket2_position, rule.HitDirection(), low_hit_mean, OF_KEY_LEFT, OF_KEY_RIGHT,
                  true);
  }
}

// Both rackets read the player's arrow keys for the hit's variance.
void Scene3Controller::RacketCollide(ofVec2f racket_position, ofVec2f direction, float mean,
                                     int key_a, int key_b, bool opponent_racket) {
  Scene3Model& m = scene_model;
  if (m.ball == nullptr)
    return;
  const Opponent& rule = CurrentOpponent();
  const HitTest hit(HitTest::StandardReach(), 1, rule.HitChance());
  if (!hit.Strike(*m.ball, racket_position, direction, mean, KeyHeld(key_a), KeyHeld(key_b)))
    return;
  // A hit by either racket starts the bounce count again and, through ball_live, puts the serve in
  // play.
  m.bounces = 0;
  rule.OnHit(m, opponent_racket, opponent_sounds);
  m.ball_live = true;
  // Needs the time of the previous hit, so last_hit_time is updated only afterwards.
  sounds.PlayHitSince(racket_position.x / half_court_length, m.last_hit_time);
  m.last_hit_time = ofGetElapsedTimef();
}

// Box2D calls this while the world is stepping and locked, so bodies cannot be created or
// destroyed here; a won point only leaves its count for ClearWonPoint.
void Scene3Controller::BeginContact(b2Contact* contact) {
  Scene3Model& m = scene_model;
  const b2Fixture* a = contact->GetFixtureA();
  const b2Fixture* b = contact->GetFixtureB();
  if ((a == eight_bounce_edge || b == eight_bounce_edge) && m.ball != nullptr) {
    m.ball->GetFixtureList()->SetRestitution(restitution);
  }
  if (m.ball == nullptr)
    return;
  const b2Body* body_a = a->GetBody();
  const b2Body* body_b = b->GetBody();
  // Contacts that involve only decoys end here, without a count or a sound.
  if (body_a != m.ball && body_b != m.ball)
    return;
  if (body_a == m.court || body_b == m.court)
    CountCourtContact();
  sounds.PanBounces(m.ball->GetPosition().x / half_court_length);
  sounds.PlayBounce();
}

// Bounces count on the opponent's half once the ball is live; one on the
// player's half starts the count again.
void Scene3Controller::CountCourtContact() {
  Scene3Model& m = scene_model;
  const Opponent& rule = CurrentOpponent();
  rule.OnCourtContact(m, opponent_sounds);
  const float x = m.ball->GetPosition().x;
  if (x > 0 && m.ball_live) {
    m.bounces += 1;
    // Equality gives the point once: with a threshold of 2, a third touch in the same step makes 3
    // and is ignored, while ClearWonPoint still sees at least 2.
    if (m.bounces == rule.PointThreshold())
      rule.OnPointBounce(m);
  } else if (x < 0) {
    m.bounces = 0;
  }
}

ofVec2f Scene3Controller::RacketPosition() const {
  return scene_model.racket1_position;
}

ofVec2f Scene3Controller::OpponentPosition() const {
  return scene_model.racket2_position;
}

bool Scene3Controller::BallMirrored() const {
  return HasBall() && scene_model.opponent == Roster::kMirror;
}
