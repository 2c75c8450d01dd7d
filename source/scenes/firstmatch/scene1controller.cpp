/*
 * Runs the first match as a script of named barriers played against a Box2D rally. The dialogue
 * fixes the order of events, while Update and RacketCollide open a barrier when the clock, the
 * turning picture, the ball or a hit meets its condition. The steps behind the barriers set flags
 * in the model, which change gravity, bounce, racket movement and hitting directions. The match
 * ends when the title animation reaches its end.
 */
#include "scenes/firstmatch/scene1controller.h"

#include <algorithm>

#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "rally/court.h"
#include "rally/hittest.h"
#include "scene/scenehost.h"
#include "scenes/firstmatch/scene1model.h"
#include "sound/music.h"
#include "utilities/utilities.h"

namespace {
constexpr float kTurnSeconds = 20;
constexpr float kTitleEnd = 1.275f;
const ofVec2f kBallRest(6, 0);

// Where the player's racket comes to rest against the ceiling once it has fallen.
float RestingHeight() {
  return court_height - court_thickness - racket_radius;
}
}  // namespace

Scene1Controller::Scene1Controller(SceneHost& app, Scene1Model& model)
    : RallyController(app, model, Court::Kind::Closed), scene_model(model) {}

Model& Scene1Controller::model() {
  return scene_model;
}

void Scene1Controller::Setup() {
  CreateBorder();
  CreateCourt();
  CreateNet();
  scene_model.serve_time = ofGetElapsedTimef();
  scene_model.flip_progress = 0;
  scene_model.world.SetContactListener(this);
  QueueScript();
}

void Scene1Controller::CreateBall(ofVec2f position, ofVec2f velocity, float angle, float spin) {
  RallyController::CreateBall(position, velocity, angle, spin);
  ApplyBallRestitution();
}

// Zero holds only from the gravity split until the ball is retrieved. The fixture keeps its own
// value, so ApplyBallRestitution must run after either flag changes.
float Scene1Controller::BallRestitution() const {
  return scene_model.split_gravity && !scene_model.retrieved ? 0.0f : float(restitution);
}

void Scene1Controller::ApplyBallRestitution() {
  if (scene_model.ball != nullptr)
    scene_model.ball->GetFixtureList()->SetRestitution(BallRestitution());
}

// Each step waits for the barrier before it, which fixes the order of the flags. The lambdas refer
// to the model itself, not to the local m, so they stay valid after this method returns.
void Scene1Controller::QueueScript() {
  Scene1Model& m = scene_model;
  m.dialogue.Speed(100)
      .Position("left", ofVec3f(128, 320, 0))
      .Position("right", ofVec3f(704, 320, 0))
      .Foreground(ofColor::white)
      .Background(ofColor::black)
      .Message("Hey let's play tennis.", "left")
      .Pause(1)
      .Message("Okay.", "right")
      .Pause(1)
      .Message("You remember how to play right?", "left")
      .Pause(1)
      .Message("Just press LEFT and RIGHT.", "right")
      .Pause(1)
      .Message("You serve.", "left")
      .Then([&m] {
        m.serve_time = ofGetElapsedTimef();
        m.waiting_for_serve = false;
      })
      .Barrier("hit")
      .Clear()
      .Barrier("rotation_started")
      .Then([&m] { m.rotating = true; })
      .Barrier("flipped")
      .Barrier("opponent_has_ball")
      .Then([this, &m] {
        // Box2D forbids switching a body on or off during a step; Update drives the script outside
        // world.Step.
        m.net->SetEnabled(false);
        m.split_gravity = true;
        ApplyBallRestitution();
        m.ceiling_fading = true;
      })
      .Barrier("ball_below")
      .Then([&m] { m.ball_below = true; })
      .Barrier("retrieved")
      .Then([this, &m] {
        m.net->SetEnabled(true);
        m.retrieved = true;
        app.GetMusic().PlaySoundEffect("title_sound");
        ApplyBallRestitution();
      })
      .Clear();
}

void Scene1Controller::PlaceSpeakers() {
  const float turn = scene_model.flip_progress;
  // The matrices apply from left to right: move the court's centre to the origin, turn, move back.
  // At flip_progress 0.5 the turn is 90 degrees.
  const ofMatrix4x4 about_centre = ofMatrix4x4::newTranslationMatrix(0, -court_height / 2, 0) *
                                   ofMatrix4x4::newRotationMatrix(turn * 180, 0, 0, 1) *
                                   ofMatrix4x4::newTranslationMatrix(0, court_height / 2, 0);
  const ofMatrix4x4 screen_to_turned_screen =
      ofMatrix4x4(view_matrix_inverse) * about_centre * ofMatrix4x4(view_matrix);
  const auto place = [&](const char* name, ofVec2f from, ofVec2f to) {
    const ofVec2f anchor = Lerp(from, to, turn);
    const ofVec3f turned = ofVec3f(anchor.x, anchor.y, 0) * screen_to_turned_screen;
    scene_model.dialogue.SetPosition(name, ofVec3f(turned.x, turned.y, 0));
  };
  place("left", ofVec2f(128, 320), ofVec2f(300, 320));
  place("right", ofVec2f(704, 320), ofVec2f(900, 320));
}

float Scene1Controller::Pan(float x) const {
  const float pan = x / half_court_length;
  return scene_model.flipped ? -pan : pan;
}

// Once gravity is split, a ball at x > 0 is pulled towards the ceiling and one at x <= 0 towards
// the floor.
float Scene1Controller::GravitySign() const {
  if (!scene_model.split_gravity || scene_model.ball == nullptr)
    return 1;
  return scene_model.ball->GetPosition().x > 0 ? -1.0f : 1.0f;
}

// Hits recur throughout the match; testing first makes one count only while the script waits at
// that barrier.
void Scene1Controller::TriggerIfBlocked(const char* barrier) {
  if (scene_model.dialogue.IsBlocked(barrier))
    scene_model.dialogue.Trigger(barrier);
}

void Scene1Controller::Update() {
  Scene1Model& m = scene_model;
  PlaceSpeakers();
  m.dialogue.Update();
  if (!m.waiting_for_serve)
    UpdateRackets();
  if (m.ball != nullptr) {
    const b2Vec2 position = m.ball->GetPosition();
    if (m.dialogue.IsBlocked("opponent_has_ball") && position.x < 0 &&
        position.x > -half_court_length && m.ball->GetLinearVelocity().x < 0) {
      m.dialogue.Trigger("opponent_has_ball");
    }
    if (m.flipped && m.dialogue.IsBlocked("ball_below") && position.y > 0.9f * court_height) {
      m.dialogue.Trigger("ball_below");
    }
    const b2Vec2 pull = gravity_vector;
    // Box2D clears forces after each step, so the pull is applied again before every Step, with
    // the sign for the half the ball is in now.
    m.ball->ApplyForceToCenter((ball_mass * GravitySign()) * pull, true);
  }
  m.world.Step(delta_time, box2d_velocity_iterations, box2d_position_iterations);
  // This barrier follows "hit" in the script, so the turn needs both. Served at 5 s and first hit
  // at 7 s, it starts just after 25 s; first hit at 30 s, it starts once the script gets there.
  if (ofGetElapsedTimef() > m.serve_time + kTurnSeconds)
    TriggerIfBlocked("rotation_started");
  // At 0.001 per Update the turn takes about a thousand Updates.
  if (m.rotating && m.flip_progress <= 0.999f)
    m.flip_progress = float(double(m.flip_progress) + 0.001);
  if (m.ceiling_fading && m.ceiling_fade <= 0.99f)
    m.ceiling_fade = float(double(m.ceiling_fade) + 0.01);
  if (m.flip_progress >= 0.999f && m.dialogue.IsBlocked("flipped")) {
    m.dialogue.Trigger("flipped");
    m.flipped = true;
  }
  if (m.retrieved && m.title_progress < 1.65f)
    m.title_progress = float(double(m.title_progress) + 0.0005);
  if (m.title_progress >= kTitleEnd) {
    app.NextScene();
    return;
  }
  if (m.ball == nullptr) {
    CreateBall(ofVec2f(kBallRest.x, court_thickness + ball_radius + 1), ofVec2f(0, 0), 0, 0);
  }
  TakeOutOnDelete(m.ball);
  Controller::Update();
}

void Scene1Controller::MovePlayer() {
  Scene1Model& m = scene_model;
  const bool left = KeyHeld(OF_KEY_LEFT);
  const bool right = KeyHeld(OF_KEY_RIGHT);
  if (!m.ball_below) {
    // Counting the step in the limit keeps the target more than a radius from the net. The outer
    // limit leaves it out, so the target can pass half_court_length by less than one racket_speed.
    if (left && m.racket2_target.x > racket_speed + racket_radius)
      m.racket2_target.x -= racket_speed;
    if (right && half_court_length > m.racket2_target.x)
      m.racket2_target.x += racket_speed;
    return;
  }
  const float resting_height = RestingHeight();
  if (m.racket2_target.y < resting_height) {
    const ofVec2f fall = -OpenFrameworksVector(gravity_vector);
    // Velocity first, then position with the new velocity. The last step may carry the target past
    // the resting height; the next call sets it back.
    m.racket2_velocity += delta_time * fall;
    m.racket2_target += delta_time * m.racket2_velocity;
  } else {
    m.racket2_target.y = resting_height;
  }
  // The picture is upside down: the keys follow what the player sees.
  if (left && half_court_length > m.racket2_target.x)
    m.racket2_target.x += racket_speed;
  if (right && m.racket2_target.x > racket_speed + racket_radius)
    m.racket2_target.x -= racket_speed;
}

void Scene1Controller::MoveOpponent() {
  Scene1Model& m = scene_model;
  const float t = ofGetElapsedTimef();
  if (m.ball != nullptr && m.ball->GetPosition().x < 0) {
    const float d = m.ball->GetPosition().x - m.racket1_target.x;
    // ofNoise lies between 0 and 1, so the chase varies between standing still and full
    // racket_speed, and the opponent can fall behind.
    const float s = racket_speed - ofNoise(t) * racket_speed;
    const float reach = racket_radius + ball_radius;
    if (d > reach) {
      m.racket1_target.x += s;
    } else if (d < -reach) {
      m.racket1_target.x -= s;
    }
    return;
  }
  const float h = ofSignedNoise(t) * racket_speed;
  // The same as target.x + h < -racket_radius: a step right is taken only if the racket stays
  // clear of the net.
  if (h > 0 && (0 - h - racket_radius) > m.racket1_target.x) {
    m.racket1_target.x += h;
  } else if (h < 0 && m.racket1_target.x > -half_court_length) {
    m.racket1_target.x += h;
  }
}

void Scene1Controller::UpdateRackets() {
  Scene1Model& m = scene_model;
  // Positions ease towards the targets left by the previous Update, since the targets move only
  // afterwards; a key press therefore takes effect one Update later.
  m.racket2_position = Lerp(m.racket2_position, m.racket2_target, player_move_smooth_factor);
  m.racket1_position = Lerp(m.racket1_position, m.racket1_target, player_move_smooth_factor);
  MovePlayer();
  MoveOpponent();
  const ofVec2f diagonal = racket_diagonal_hit_direction;
  const ofVec2f racket2_direction = m.ball_below ? -diagonal : ofVec2f(racket2_low_hit_direction);
  const ofVec2f racket1_direction = m.ball_below ? diagonal : ofVec2f(racket1_low_hit_direction);
  RacketCollide(m.racket2_position, racket2_direction, low_hit_mean, OF_KEY_LEFT, OF_KEY_RIGHT);
  RacketCollide(m.racket1_position, racket1_direction, low_hit_mean, OF_KEY_LEFT, OF_KEY_RIGHT);
}

void Scene1Controller::RacketCollide(ofVec2f racket_position, ofVec2f direction, float mean,
                                     int key_a, int key_b) {
  if (scene_model.ball == nullptr)
    return;
  const HitTest hit(HitTest::StandardReach());
  if (!hit.Strike(*scene_model.ball, racket_position, direction, mean, KeyHeld(key_a),
                  KeyHeld(key_b)))
    return;
  sounds.PlayHit(Pan(racket_position.x));
  TriggerIfBlocked("hit");
  TriggerIfBlocked("retrieved");
}

// Box2D calls this from inside world.Step, when the world is locked: bodies must not be created or
// destroyed here.
void Scene1Controller::BeginContact(b2Contact*) {
  if (scene_model.ball != nullptr)
    sounds.PanBounces(Pan(scene_model.ball->GetPosition().x));
  sounds.PlayBounce();
}

ofVec2f Scene1Controller::RacketPosition() const {
  return scene_model.racket2_position;
}

bool Scene1Controller::PlayerOnLeft() const {
  return false;
}

ofVec2f Scene1Controller::Gravity() const {
  return GravitySign() * OpenFrameworksVector(gravity_vector);
}

// x is mirrored, so a racket at 6 is handed on at -6. Once ball_below is set, a racket still
// falling gives court_height - RestingHeight(), which is court_thickness + racket_radius.
ofVec3f Scene1Controller::HandOverPosition() const {
  const ofVec2f r = scene_model.racket2_position;
  if (!scene_model.ball_below)
    return ofVec3f(-r.x, r.y, 0);
  // The next scenes stand the racket on their floor: while it still falls it is handed on
  // at the height it will rest at, mirrored, and reflected through the centre after that.
  return ofVec3f(-r.x, court_height - std::max(r.y, RestingHeight()), 0);
}
