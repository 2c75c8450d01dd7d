#include "kit/app/offramepacer.h"

#include <thread>

void ofFramePacer::setTargetRate(int framesPerSecond) {
  target_ = framesPerSecond;
}

void ofFramePacer::reset() {
  started_ = false;
  measured_ = 0;
}

void ofFramePacer::endFrame(bool wait) {
  Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    last_ = next_ = now;
  }
  if (wait && target_ > 0) {
    auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target_));
    next_ += period;
    if (next_ < now) {
      next_ = now;
    } else {
      std::this_thread::sleep_until(next_);
    }
    now = Clock::now();
  }
  double seconds = std::chrono::duration<double>(now - last_).count();
  if (seconds > 0) {
    float rate = static_cast<float>(1.0 / seconds);
    measured_ = measured_ == 0 ? rate : measured_ * 0.9f + rate * 0.1f;
  }
  last_ = now;
}
