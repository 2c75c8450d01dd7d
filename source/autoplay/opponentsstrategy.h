#pragma once

#include "app/scenetable.h"
#include "autoplay/rallystrategy.h"
#include "kit/of.h"

// Plays the ten opponents as a player would. It rallies like RallyStrategy
// and waits at home while a point comes without one. Against the mirror it
// steers the opponent's racket (its own reflection) onto a ball that has not
// been played yet, and keeps the reflection away from the ball once the ball
// is in the opponent's half. It presses Delete only for a ball that lies
// still where nobody moves toward it.
class OpponentsStrategy : public RallyStrategy {
 public:
  static constexpr unsigned kSlot = SlotIndex(Slot::kOpponents);

  bool Plays(unsigned slot, const Scene& scene) const override;
  void Start() override;
  void Play(const Scene& scene, AutoplayKeys& keys) override;

 protected:
  float TargetX(const RallyState& rally) const override;

 private:
  // Notices new serves, whether the ball has reached the player's half since,
  // and how long ball and opponent have kept still.
  void Watch(const RallyState& rally);
  bool BallLost(const RallyState& rally) const;
  // Where the player stands so that its reflection meets the ball, or misses it.
  float MirrorTarget(const RallyState& rally) const;

  bool had_ball = false;
  ofVec2f last_ball;
  ofVec2f last_opponent;
  bool rallying = false;
  int ball_still_frames = 0;
  int opponent_still_frames = 0;
};
