#pragma once

#include <set>

// The bot's hands: key presses injected into the kit's event queue, so they
// arrive exactly as a player's would (delivered before the next update). A tap
// is a press now and its release on the next frame, so the game sees the key
// held for one update.
//
//   keys.BeginFrame();               // once per frame, releases last frame's taps
//   if (keys.Idle()) keys.Tap(']');
//   keys.Hold(OF_KEY_LEFT, ball_is_left);
class AutoplayKeys {
 public:
  // Releases the taps of the previous frame.
  void BeginFrame();
  void Tap(int key);
  // Presses or releases a steering key; repeating the same state injects nothing.
  void Hold(int key, bool down);
  void ReleaseAll();
  // No tap pressed or released this frame: a new tap would reach a settled scene.
  bool Idle() const;
  bool Holding(int key) const;

 private:
  std::set<int> taps;
  std::set<int> held;
  bool released_this_frame = false;
};
