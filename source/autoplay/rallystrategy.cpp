#include "autoplay/rallystrategy.h"

#include <algorithm>
#include <cmath>

#include "autoplay/autoplaykeys.h"
#include "parameters/constants.h"
#include "scene/rallystate.h"
#include "scene/scene.h"

namespace {
constexpr float kDeadZone = 0.12f;
// Frames of the racket moving against the key before the bot swaps its keys.
constexpr int kWrongWayFrames = 6;
// Frames of the racket not moving at all under a held key: pushed against a wall by keys
// the wrong way round (frozen rackets cost a swap or two, learned back once they move).
constexpr int kBlockedFrames = 20;
// Balls slower than this are lying still (m/s).
constexpr float kStill = 0.05f;
// Frames a still ball may lie on the player's half, the racket as near as it gets, before
// the bot gives up on it and takes it out with Delete.
constexpr int kStalledFrames = 300;

float FoldIntoCourt(float x) {
  const float h = half_court_length;
  if (!(h > 0))
    return 0;
  const float period = 4 * h;
  float folded = std::fmod(x + h, period);
  if (folded < 0)
    folded += period;
  return folded <= 2 * h ? folded - h : 3 * h - folded;
}
}  // namespace

bool RallyStrategy::Plays(unsigned, const Scene& scene) const {
  return scene.GetRallyState() != nullptr;
}

void RallyStrategy::Start() {
  mirrored = false;
  held_direction = 0;
  wrong_way_frames = 0;
  blocked_frames = 0;
  stalled_frames = 0;
}

float RallyStrategy::LandingX(const RallyState& rally) {
  const ofVec2f p = rally.BallPosition();
  const ofVec2f v = rally.BallVelocity();
  const float g = rally.Gravity().y;
  const float dy = rally.RacketPosition().y - p.y;
  // p.y + v.y t + g t^2 / 2 = racket height: the later root is the way down.
  double t = -1;
  if (std::fabs(g) > 1e-6f) {
    const double a = 0.5 * g, b = v.y, c = -dy;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant >= 0) {
      const double root = std::sqrt(discriminant);
      const double t1 = (-b - root) / (2 * a), t2 = (-b + root) / (2 * a);
      t = std::max(t1, t2);
    }
  } else if (std::fabs(v.y) > 1e-6f) {
    t = -dy / -v.y;
  }
  if (!(t > 0) || t > 10)
    return p.x;
  return FoldIntoCourt(p.x + v.x * float(t));
}

float RallyStrategy::TargetX(const RallyState& rally) const {
  const float side = rally.PlayerOnLeft() ? -1.0f : 1.0f;
  const float home = side * 0.5f * half_court_length;
  if (!rally.HasBall())
    return home;
  const float ball_side = rally.BallPosition().x * side;
  const float landing = LandingX(rally) * side;
  if (landing <= 0 && ball_side <= 0)
    return home;
  // Ball on our half or about to be: meet it, near enough to the floor to be reached.
  const bool low = std::fabs(rally.BallPosition().y - rally.RacketPosition().y) < 1.5f;
  const float x = low && ball_side > 0 ? rally.BallPosition().x * side : landing;
  return side * std::max(x, float(racket_speed + racket_radius) * 1.5f);
}

void RallyStrategy::LearnKeyDirection(const RallyState& rally) {
  const float moved = rally.RacketPosition().x - last_racket_x;
  last_racket_x = rally.RacketPosition().x;
  if (held_direction == 0)
    return;
  if (std::fabs(moved) < 1e-5f) {
    if (++blocked_frames >= kBlockedFrames) {
      mirrored = !mirrored;
      blocked_frames = 0;
    }
    return;
  }
  blocked_frames = 0;
  if (std::fabs(moved) < 1e-3f)
    return;
  if ((moved > 0) != (held_direction > 0)) {
    if (++wrong_way_frames >= kWrongWayFrames) {
      mirrored = !mirrored;
      wrong_way_frames = 0;
    }
  } else {
    wrong_way_frames = 0;
  }
}

void RallyStrategy::SteerTo(float x, const RallyState& rally, AutoplayKeys& keys) {
  LearnKeyDirection(rally);
  // Beyond a wall the racket cannot go: steering there would only push against it.
  const float h = half_court_length;
  const float error = std::clamp(x, -h, h) - rally.RacketPosition().x;
  held_direction = std::fabs(error) < kDeadZone ? 0 : (error > 0 ? 1 : -1);
  const int right_key = mirrored ? OF_KEY_LEFT : OF_KEY_RIGHT;
  const int left_key = mirrored ? OF_KEY_RIGHT : OF_KEY_LEFT;
  keys.Hold(right_key, held_direction > 0);
  keys.Hold(left_key, held_direction < 0);
}

bool RallyStrategy::Stalled(const RallyState& rally) {
  const float side = rally.PlayerOnLeft() ? -1.0f : 1.0f;
  const bool lying_here = rally.HasBall() && rally.BallPosition().x * side > 0 &&
                          rally.BallVelocity().length() < kStill;
  stalled_frames = lying_here && held_direction == 0 ? stalled_frames + 1 : 0;
  if (stalled_frames < kStalledFrames)
    return false;
  stalled_frames = 0;
  return true;
}

void RallyStrategy::Play(const Scene& scene, AutoplayKeys& keys) {
  const RallyState* rally = scene.GetRallyState();
  if (rally == nullptr)
    return;
  SteerTo(TargetX(*rally), *rally, keys);
  // A ball at rest where the racket cannot play it: out with it, a new one comes.
  if (Stalled(*rally) && keys.Idle())
    keys.Tap(OF_KEY_DEL);
}
