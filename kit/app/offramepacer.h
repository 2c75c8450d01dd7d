#pragma once
// Keeps the frame loop at its target rate.
//
//   ofFramePacer pacer;
//   pacer.setTargetRate(60);
//   while (running) { frame(); pacer.endFrame(true); }

#include <chrono>

class ofFramePacer {
 public:
  // 0 or less: no waiting.
  void setTargetRate(int framesPerSecond);
  // With wait, sleeps until the next frame is due. A loop that falls behind starts counting
  // again from now instead of rushing to catch up. In the browser build the browser calls
  // each frame when it is due, so nothing sleeps there.
  void endFrame(bool wait);
  // A frame of a paused game: a sixtieth of a second's sleep (none in the browser build).
  void idle();
  void reset();

 private:
  using Clock = std::chrono::steady_clock;

  int target_ = 60;
  bool started_ = false;
  Clock::time_point next_;
};
