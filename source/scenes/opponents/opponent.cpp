/*
 * Supplies the answers of an ordinary opponent, which a rule overrides where it differs, and two
 * ways of steering that rules can share. The steering changes only racket2_target.x; the
 * controller eases the racket's position toward it from the next frame on.
 */
#include "scenes/opponents/opponent.h"

#include <algorithm>

#include "dialogue/dialogue.h"
#include "parameters/constants.h"
#include "rally/hittest.h"
#include "scenes/opponents/scene3model.h"

Opponent::~Opponent() = default;

void Opponent::QueueTurn(Dialogue& script, const Turn& turn) const {
  script.Message(Boast(), "right")
      .Then(turn.start)
      .Barrier("point")
      .Then(turn.next_music)
      .Clear()
      .Pause(2);
}

void Opponent::Start(Scene3Model&) const {}

float Opponent::SmoothFactor(const Scene3Model&) const {
  return player_move_smooth_factor;
}

// The late opponent plays its whole turn with five points on the board, so
// nobody hits while points is 5.
bool Opponent::Hits(const Scene3Model& model) const {
  return model.points != 5;
}

ofVec2f Opponent::HitDirection() const {
  return racket2_low_hit_direction;
}

float Opponent::HitChance() const {
  return HitTest::kGateChance;
}

void Opponent::OnHit(Scene3Model&, bool, OpponentSounds&) const {}

void Opponent::OnCourtContact(Scene3Model&, OpponentSounds&) const {}

// Called from inside the physics step, so it only sets model values and wakes the script; the ball
// is destroyed in the next frame. points goes up before AfterPoint, which can therefore rely on
// the new score.
void Opponent::OnPointBounce(Scene3Model& model) const {
  model.flap_angle = 0;
  model.points += 1;
  model.serving = false;
  AfterPoint(model);
  model.dialogue.Trigger("point");
}

void Opponent::AfterPoint(Scene3Model&) const {}

void Opponent::OnServe(Scene3Model&) const {}

bool Opponent::ReturnsToFarEndAtServe(const Scene3Model&) const {
  return true;
}

void Opponent::EndFrame(Scene3Model&) const {}

void Opponent::ChaseOrWander(Scene3Model& model) {
  const float t = ofGetElapsedTimef();
  float& x = model.racket2_target.x;
  if (model.ball != nullptr && model.ball->GetPosition().x > 0) {
    const float d = model.ball->GetPosition().x - x;
    // ofNoise lies between 0 and 1, so the step varies from standing still to full racket_speed. A
    // ball within reach of the target leaves the target where it is.
    const float s = racket_speed - ofNoise(t) * racket_speed;
    const float reach = racket_radius + ball_radius;
    if (d > reach) {
      x += s;
    } else if (d < -reach) {
      x -= s;
    }
    return;
  }
  const float h = ofSignedNoise(t) * racket_speed;
  if (h > 0 && x < half_court_length)
    x += h;
  if (h < 0 && x > h + racket_radius)
    x += h;
}

void Opponent::TrackBall(Scene3Model& model) {
  float& x = model.racket2_target.x;
  if (model.ball != nullptr && model.ball->GetPosition().x > 0) {
    // Aims three frames of travel beyond the ball, in the direction it is moving, but no nearer to
    // the net than racket_radius.
    const float ahead =
        model.ball->GetPosition().x + 3 * model.ball->GetLinearVelocity().x * delta_time;
    x = std::max(ahead, float(racket_radius));
    return;
  }
  x = racket_radius + (half_court_length - 2 * racket_radius) * ofNoise(ofGetElapsedTimef());
}

float Opponent::ServeX() {
  return 0.377f * half_court_length;
}

void Opponent::Throw(Scene3Model& model, ofVec2f position, ofVec2f velocity) {
  const float angle = ofRandomf();
  const float spin = 10 * ofRandomf();
  model.particles.push_back({position, velocity, angle, spin, 1.0f});
}
