#pragma once

#include <functional>

#include "kit/of.h"
#include "scenes/firstmatch/scene1controller.h"
#include "scenes/firstmatch/scene1model.h"

class Veltrane;

// Plays the first match frame by frame on the fixed clock, doing by hand what
// a player does to move the script on: serve, send the ball over the net, let
// it fall onto the ceiling and play it back. Keys reach the controller through
// its event handlers, as the platform delivers them.
class MatchDriver {
 public:
  enum class Phase { kIntroduction, kServe, kRally, kUpsideDown, kSplitGravity, kFall, kTitle };

  // Sets the scene up at the current clock time.
  explicit MatchDriver(Veltrane& app);

  // Frames as the platform's loop runs them: the scene's update, the sound,
  // then the clock.
  void Frame(int count = 1);
  void Key(int key, bool down);
  // Puts the ball at `position` with `velocity`, as the coming frame finds it.
  void Pin(ofVec2f position, ofVec2f velocity = ofVec2f());
  // Plays on until the phase has begun (at once when it has); false when it
  // does not come.
  bool Reach(Phase phase);
  bool Blocked(const char* barrier);
  ofVec2f BallPosition() const;
  ofVec2f BallVelocity() const;
  // Frames played since the scene was set up.
  int Frames() const { return frames; }

  // A ball lying still on the player's floor, out of the racket's reach.
  static ofVec2f RestingBall();
  static const char* Name(Phase phase);

  Scene1Model model;
  Scene1Controller controller;

 private:
  // Runs `before_each` and a frame until `done`; false after `limit` frames.
  bool PlayUntil(const std::function<bool()>& done, const std::function<void()>& before_each,
                 int limit);

  int frames = 0;
  Phase reached = Phase::kIntroduction;
};
