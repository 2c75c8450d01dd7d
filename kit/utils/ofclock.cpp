#include "kit/utils/ofclock.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

struct ClockState {
  Clock::time_point start = Clock::now();
  long long frame = 0;
  bool fixed = false;
};

ClockState& state() {
  static ClockState clock;
  return clock;
}

}  // namespace

float ofGetElapsedTimef() {
  const ClockState& clock = state();
  if (clock.fixed) {
    return static_cast<float>(clock.frame / 60.0);
  }
  return std::chrono::duration<float>(Clock::now() - clock.start).count();
}

unsigned long long ofGetElapsedTimeMillis() {
  const ClockState& clock = state();
  if (clock.fixed) {
    return static_cast<unsigned long long>(clock.frame) * 1000 / 60;
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clock.start).count();
}

int ofGetFrameNum() { return static_cast<int>(state().frame); }

void ofClockSetFixed(bool fixed) { state().fixed = fixed; }

bool ofClockIsFixed() { return state().fixed; }

void ofClockAdvanceFrame() { ++state().frame; }

void ofClockReset() {
  ClockState& clock = state();
  clock.start = Clock::now();
  clock.frame = 0;
}
