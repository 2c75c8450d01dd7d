#include "autoplay/practicestrategy.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/scenetable.h"
#include "parameters/constants.h"
#include "scene/rallystate.h"
#include "scene/scene.h"

namespace {

// Slices of the left half the bot weighs against each other.
constexpr int kSlices = 96;
// Balls slower than this are lying still (m/s).
constexpr float kStill = 0.5f;
// Balls are worth walking to, but a ball nearby is worth more (per metre).
constexpr float kWalkCost = 0.4f;
// A new spot must promise this many more balls before the bot leaves its spot.
constexpr float kStickiness = 1.5f;
// Where to wait while no ball is to be had: under the machine's stream.
constexpr float kWaitingX = -4;

// Where a moving ball's centre comes down through height y, folded back from
// the walls; NAN when it never does.
float CrossingX(const RallyState::BallSighting& ball, float y, float g) {
  const double a = 0.5 * g, b = ball.velocity.y, c = ball.position.y - y;
  const double discriminant = b * b - 4 * a * c;
  if (!(g < 0) || discriminant < 0)
    return NAN;
  const double t = (-b - std::sqrt(discriminant)) / (2 * a);
  if (!(t > 0))
    return NAN;
  const float h = half_court_length;
  float x = ball.position.x + ball.velocity.x * float(t);
  for (int fold = 0; fold < 4 && std::fabs(x) > h; ++fold)
    x = x > h ? 2 * h - x : -2 * h - x;
  return x;
}

}  // namespace

bool PracticeStrategy::Plays(unsigned slot, const Scene& scene) const {
  return slot == SlotIndex(Slot::kPractice) && scene.GetRallyState() != nullptr;
}

void PracticeStrategy::Start() {
  RallyStrategy::Start();
  has_target = false;
}

float PracticeStrategy::ChooseTarget(const RallyState& rally) const {
  const float h = half_court_length;
  const float reach_x = racket_speed + racket_radius;
  const float reach_y = racket_speed + 2 * racket_radius;
  const float nearest = -(racket_speed + racket_radius);
  const ofVec2f racket = rally.RacketPosition();
  const float g = rally.Gravity().y;
  const float slice = h / kSlices;

  std::vector<float> balls_at(kSlices, 0);
  bool any = false;
  for (const RallyState::BallSighting& ball : rally.Balls()) {
    float x = NAN;
    if (std::fabs(ball.position.y - racket.y) < reach_y) {
      x = ball.position.x;
    } else if (ball.velocity.length() > kStill) {
      x = CrossingX(ball, racket.y, g);
    }
    if (!(x < 0) || x < -h)
      continue;
    balls_at[std::min(kSlices - 1, int((x + h) / slice))] += 1;
    any = true;
  }
  if (!any)
    return kWaitingX;

  const int reach_slices = std::max(1, int(reach_x / slice));
  const auto score_at = [&](float x) {
    const int centre = std::clamp(int((x + h) / slice), 0, kSlices - 1);
    float within = 0;
    for (int i = std::max(0, centre - reach_slices);
         i <= std::min(kSlices - 1, centre + reach_slices); ++i) {
      within += balls_at[i];
    }
    return within - kWalkCost * std::fabs(x - racket.x);
  };

  float best_x = has_target ? target : kWaitingX;
  float best = score_at(best_x) + (has_target ? kStickiness : 0);
  for (int i = 0; i < kSlices; ++i) {
    const float x = std::min(nearest, -h + (i + 0.5f) * slice);
    const float score = score_at(x);
    if (score > best) {
      best = score;
      best_x = x;
    }
  }
  return best_x;
}

void PracticeStrategy::Play(const Scene& scene, AutoplayKeys& keys) {
  const RallyState* rally = scene.GetRallyState();
  if (rally == nullptr)
    return;
  target = ChooseTarget(*rally);
  has_target = true;
  SteerTo(target, *rally, keys);
}
