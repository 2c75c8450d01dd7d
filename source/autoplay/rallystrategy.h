#pragma once

#include "autoplay/autoplaystrategy.h"
#include "kit/of.h"

class RallyState;

// Plays a rally as a player would: it watches where the ball will come down
// on its own half, steers the racket there with LEFT and RIGHT, and waits near
// the middle of its half while the ball is on the other side. Like a player
// looking at an upside-down court, it notices when the racket answers its keys
// the wrong way round (or not at all, pushed against a wall) and swaps them, and
// it takes out with Delete a ball lying where its racket cannot play it.
class RallyStrategy : public AutoplayStrategy {
 public:
  bool Plays(unsigned slot, const Scene& scene) const override;
  void Start() override;
  void Play(const Scene& scene, AutoplayKeys& keys) override;

  // Where the ball will cross the racket's height, folded back from the
  // walls; the ball's own x when it never does.
  static float LandingX(const RallyState& rally);

 protected:
  // Where the racket should be now; the default meets the ball on the
  // player's half and waits in the middle of it otherwise.
  virtual float TargetX(const RallyState& rally) const;
  // Steers toward x; stops within a small dead zone.
  void SteerTo(float x, const RallyState& rally, AutoplayKeys& keys);

 private:
  void LearnKeyDirection(const RallyState& rally);
  // Counts the frames the ball has lain still on the player's half with the racket at
  // rest; true (and the count starts over) when the bot should give up on it.
  bool Stalled(const RallyState& rally);

  bool mirrored = false;
  int held_direction = 0;  // +1 steering right, -1 left, 0 still
  float last_racket_x = 0;
  int wrong_way_frames = 0;
  int blocked_frames = 0;
  int stalled_frames = 0;
};
