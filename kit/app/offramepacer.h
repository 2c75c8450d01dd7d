#pragma once
// Keeps the frame loop at its target rate and measures the rate it reaches.
//
//   ofFramePacer pacer;
//   pacer.setTargetRate(60);
//   while (running) { frame(); pacer.endFrame(true); }
//   float fps = pacer.getMeasuredRate();

#include <chrono>

class ofFramePacer {
 public:
  // 0 or less: no waiting.
  void setTargetRate(int framesPerSecond);
  int getTargetRate() const { return target_; }
  // Measures the frame just done; with wait, sleeps until the next one is due. A loop that
  // falls behind starts counting again from now instead of rushing to catch up.
  void endFrame(bool wait);
  float getMeasuredRate() const { return measured_; }
  void reset();

 private:
  using Clock = std::chrono::steady_clock;

  int target_ = 60;
  bool started_ = false;
  Clock::time_point last_;
  Clock::time_point next_;
  float measured_ = 0;
};
