#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/veltrane.h"
#include "game/scenes/opponents/recordingloops.h"
#include "kit/of.h"
#include "scenes/opponents/scene3controller.h"
#include "scenes/opponents/scene3model.h"
#include "support/stateguard.h"

// The ten opponents match in a real Box2D world, stepped frame by frame under
// the fixed clock from a seed, outside the scene list of an application whose
// music holds a recording "opponents" loop set.
class Match {
 public:
  explicit Match(unsigned seed = 1, ofVec3f player = PlayerStart());

  // Where the player's racket starts a game.
  static ofVec3f PlayerStart();

  // One update, then the clock moves on a frame.
  void Frame();
  void Frames(int count);
  // Frames until done() holds, at most limit of them; false when it never did.
  bool RunUntil(const std::function<bool()>& done, int limit);
  void Hold(int key, bool down);
  // Delete down for one update.
  void PressDelete();
  // The script plays on to opponent k's first serve, each opponent before it
  // losing its point as soon as it has served. False when it never came.
  bool ReachTurn(int k);
  // The current opponent loses the point (or, for the mirror, a score) just
  // as its last counted bounce would make it; the script must be waiting for it.
  void GivePoint();
  // The ball in play put at rest at a point.
  void PlaceBall(ofVec2f at, ofVec2f velocity = ofVec2f(0, 0));
  ofVec2f Ball() const;
  ofVec2f BallVelocity() const;

  // Made first and gone last: the match switches the clock, the seed and the data folder.
  StateGuard kept;
  RecordingLoops loops;
  std::unique_ptr<Veltrane> app;
  Scene3Model model;
  Scene3Controller controller;
};
