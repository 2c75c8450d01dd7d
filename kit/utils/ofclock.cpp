#include "kit/utils/ofclock.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

struct ClockState {
  // Moves forward by each pause's length when the pause ends.
  Clock::time_point start = Clock::now();
  long long frame = 0;
  bool fixed = false;
  bool paused = false;
  Clock::time_point pause_start;
  long long pause_frame = 0;
  // Frames of ended pauses, left out of fixed-clock time.
  long long paused_frames = 0;
};

ClockState& state() {
  static ClockState clock;
  return clock;
}

long long playedFrames(const ClockState& clock) {
  return clock.frame - clock.paused_frames;
}

}  // namespace

float ofGetElapsedTimef() {
  const ClockState& clock = state();
  if (clock.fixed) {
    return static_cast<float>(playedFrames(clock) / 60.0);
  }
  return std::chrono::duration<float>(Clock::now() - clock.start).count();
}

unsigned long long ofGetElapsedTimeMillis() {
  const ClockState& clock = state();
  if (clock.fixed) {
    return static_cast<unsigned long long>(playedFrames(clock)) * 1000 / 60;
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clock.start).count();
}

int ofGetFrameNum() {
  return static_cast<int>(state().frame);
}

void ofClockSetFixed(bool fixed) {
  state().fixed = fixed;
}

bool ofClockIsFixed() {
  return state().fixed;
}

void ofClockAdvanceFrame() {
  ++state().frame;
}

void ofClockSetPaused(bool paused) {
  ClockState& clock = state();
  if (clock.paused == paused)
    return;
  clock.paused = paused;
  // Both kinds of time are kept, so a switch between fixed and real keeps the pauses out.
  if (paused) {
    clock.pause_start = Clock::now();
    clock.pause_frame = clock.frame;
  } else {
    clock.start += Clock::now() - clock.pause_start;
    clock.paused_frames += clock.frame - clock.pause_frame;
  }
}

bool ofClockIsPaused() {
  return state().paused;
}

void ofClockReset() {
  ClockState& clock = state();
  clock.start = Clock::now();
  clock.frame = 0;
  clock.paused = false;
  clock.paused_frames = 0;
}
