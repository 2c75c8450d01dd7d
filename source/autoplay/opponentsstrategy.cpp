#include "autoplay/opponentsstrategy.h"

#include <algorithm>
#include <cmath>

#include "autoplay/autoplaykeys.h"
#include "parameters/constants.h"
#include "scene/rallystate.h"
#include "scene/scene.h"

namespace {
// Slower than this (m/s) the ball lies still.
constexpr float kStill = 0.1f;
// A ball that moves further in one frame was served anew.
constexpr float kServeJump = 2;
// How long a ball must lie still, with nobody moving toward it, before the
// bot gives up on it: long enough for a racket in reach to take it.
constexpr int kGiveUpFrames = 90;
// A still ball on the player's own half is fetched; only one it cannot take
// is given up, after this long.
constexpr int kOwnHalfGiveUpFrames = 300;
// Nearest the net the player's racket gets, with a margin.
float NetSide() {
  return -1.5f * (racket_speed + racket_radius);
}
}  // namespace

bool OpponentsStrategy::Plays(unsigned slot, const Scene& scene) const {
  return slot == kSlot && scene.GetRallyState() != nullptr;
}

void OpponentsStrategy::Start() {
  RallyStrategy::Start();
  had_ball = false;
  rallying = false;
  ball_still_frames = 0;
  opponent_still_frames = 0;
}

void OpponentsStrategy::Watch(const RallyState& rally) {
  const ofVec2f opponent = rally.OpponentPosition();
  opponent_still_frames = opponent.distance(last_opponent) < 1e-3f ? opponent_still_frames + 1 : 0;
  last_opponent = opponent;
  if (!rally.HasBall()) {
    had_ball = false;
    ball_still_frames = 0;
    return;
  }
  const ofVec2f ball = rally.BallPosition();
  if (!had_ball || ball.distance(last_ball) > kServeJump)
    rallying = false;
  if (ball.x < 0)
    rallying = true;
  had_ball = true;
  last_ball = ball;
  ball_still_frames = rally.BallVelocity().length() < kStill ? ball_still_frames + 1 : 0;
}

bool OpponentsStrategy::BallLost(const RallyState& rally) const {
  if (!rally.HasBall())
    return false;
  if (rally.BallPosition().x < 0)
    return ball_still_frames >= kOwnHalfGiveUpFrames;
  return ball_still_frames >= kGiveUpFrames && opponent_still_frames >= kGiveUpFrames;
}

float OpponentsStrategy::MirrorTarget(const RallyState& rally) const {
  const ofVec2f ball = rally.BallPosition();
  const bool unplayed = !rallying || ball_still_frames > kGiveUpFrames / 3;
  if (unplayed) {
    // Meet the ball's reflection: the mirror then meets the ball.
    const bool low = std::fabs(ball.y - rally.RacketPosition().y) < 1.5f;
    const float meet = low ? ball.x : LandingX(rally);
    return std::min(-meet, NetSide());
  }
  if (ball.x < 0 || LandingX(rally) < 0)
    return RallyStrategy::TargetX(rally);
  // The ball is the opponent's to lose: keep the reflection by the net, or at
  // the far end when the ball comes down near the net.
  const float nearest = std::min(ball.x, LandingX(rally));
  return nearest < 3 ? -half_court_length + 2 * racket_radius : NetSide();
}

float OpponentsStrategy::TargetX(const RallyState& rally) const {
  if (rally.BallMirrored())
    return MirrorTarget(rally);
  return RallyStrategy::TargetX(rally);
}

void OpponentsStrategy::Play(const Scene& scene, AutoplayKeys& keys) {
  const RallyState* rally = scene.GetRallyState();
  if (rally == nullptr)
    return;
  Watch(*rally);
  if (BallLost(*rally) && keys.Idle()) {
    keys.Tap(OF_KEY_DEL);
    ball_still_frames = 0;
  }
  SteerTo(TargetX(*rally), *rally, keys);
}
