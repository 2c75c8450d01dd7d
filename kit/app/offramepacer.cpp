/*
 * Paces frames by sleeping until a due time that moves on one period per frame.
 */
#include "kit/app/offramepacer.h"

#include <thread>

void ofFramePacer::setTargetRate(int framesPerSecond) {
  target_ = framesPerSecond;
}

void ofFramePacer::reset() {
  started_ = false;
}

void ofFramePacer::idle() {
#ifndef __EMSCRIPTEN__
  std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
#endif
}

void ofFramePacer::endFrame(bool wait) {
#ifdef __EMSCRIPTEN__
  wait = false;
#endif
  Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    next_ = now;
  }
  if (wait && target_ > 0) {
    auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target_));
    // Counted from the last due time, not from now, so late wake-ups do not add up; at a rate of
    // 60 the step is about 16.7 ms.
    next_ += period;
    if (next_ < now) {
      next_ = now;
    } else {
      std::this_thread::sleep_until(next_);
    }
  }
}
