/*
 * Keeps weak references to streams and runs service() on those still alive, so being listed here
 * does not keep a stream in existence. mutex_ guards the list and the request counters, but is let
 * go while streams decode, so that add() and wake() need not wait for that.
 */
#include "kit/sound/soundstreamer.h"

#include <algorithm>
#include <chrono>

#include "kit/sound/soundstream.h"

SoundStreamer::~SoundStreamer() {
  stop();
}

std::vector<std::shared_ptr<SoundStream>> SoundStreamer::liveStreams() {
  streams_.erase(std::remove_if(streams_.begin(), streams_.end(),
                                [](const std::weak_ptr<SoundStream>& s) { return s.expired(); }),
                 streams_.end());
  // The shared pointers keep the streams alive through the pass, even if their owners let go
  // meanwhile.
  std::vector<std::shared_ptr<SoundStream>> pass;
  for (const auto& weak : streams_) {
    if (auto stream = weak.lock())
      pass.push_back(std::move(stream));
  }
  return pass;
}

#ifdef __EMSCRIPTEN__

void SoundStreamer::serviceNow() {
  std::vector<std::shared_ptr<SoundStream>> pass;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pass = liveStreams();
  }
  for (const auto& stream : pass)
    stream->service();
}

void SoundStreamer::add(const std::shared_ptr<SoundStream>& stream) {
  std::lock_guard<std::mutex> lock(mutex_);
  streams_.push_back(stream);
}

void SoundStreamer::wake() {
  serviceNow();
}

void SoundStreamer::sync() {
  serviceNow();
}

void SoundStreamer::stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  streams_.clear();
}

void SoundStreamer::frameStep() {
  serviceNow();
}

#else

void SoundStreamer::add(const std::shared_ptr<SoundStream>& stream) {
  std::lock_guard<std::mutex> lock(mutex_);
  streams_.push_back(stream);
  if (!running_) {
    running_ = true;
    thread_ = std::thread(&SoundStreamer::run, this);
  }
}

void SoundStreamer::wake() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The count keeps a request made in mid-pass, when no one waits on wake_ and the notification
  // alone would be lost.
  ++requested_;
  wake_.notify_one();
}

void SoundStreamer::sync() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!running_)
    return;
  // With 5 requests so far the ticket is 6: a pass already running completes 5 at most, so the
  // wait lasts until the following one.
  const unsigned long long ticket = ++requested_;
  wake_.notify_one();
  done_.wait(lock, [&] { return completed_ >= ticket || !running_; });
}

void SoundStreamer::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_)
      return;
    running_ = false;
    wake_.notify_one();
    done_.notify_all();
  }
  // Joined without the lock, which run() must take once more before it can see running_ and leave.
  thread_.join();
  streams_.clear();
}

void SoundStreamer::frameStep() {}

void SoundStreamer::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (running_) {
    const unsigned long long ticket = requested_;
    std::vector<std::shared_ptr<SoundStream>> pass = liveStreams();
    lock.unlock();
    for (const auto& stream : pass)
      stream->service();
    // Dropped before locking, as this may be the last reference and destroy a stream here.
    pass.clear();
    lock.lock();
    completed_ = ticket;
    done_.notify_all();
    wake_.wait_for(lock, std::chrono::milliseconds(10),
                   [&] { return !running_ || requested_ != ticket; });
  }
}

#endif
