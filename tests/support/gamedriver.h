#pragma once

#include <memory>
#include <vector>

#include "app/veltrane.h"
#include "kit/of.h"
#include "support/stateguard.h"

// Runs the application in the test's own process the way the kit's frame loop
// runs it: the events given since the last frame (Key and Mouse deliver at
// once, injected ones wait in the kit's queue), the update event, then update,
// draw and the clock's step, on the fixed clock, with the game's data. Opens the test window
// first; the clock, the random generators, the data folder and the parameters are as they
// were once the driver goes.
//
//   GameDriver game(config);                 // the game's own scenes
//   GameDriver::Key(OF_KEY_RIGHT, true);
//   game.Frames(10);
//   ofPixels seen = game.FramePixels();
class GameDriver {
 public:
  explicit GameDriver(const Veltrane::Config& config);
  GameDriver(const Veltrane::Config& config, std::vector<SceneFactory> factories);

  Veltrane& App() { return *app; }
  void Frames(int count);
  // Frames that are updated and not drawn, as --no-draw plays them.
  void Updates(int count);
  // One frame, drawn into a buffer of the window's size and read back.
  ofPixels FramePixels();

  // Delivered at once, as the loop delivers events between frames.
  static void Key(int key, bool down);
  static void Mouse(int x, int y, ofMouseEventType type);

 private:
  // The kit's queue delivered, then the update event.
  static void BeginFrame();

  // Made first and gone last: the game runs inside it.
  StateGuard kept;
  std::unique_ptr<Veltrane> app;
};
