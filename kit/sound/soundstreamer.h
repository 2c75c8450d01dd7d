#pragma once
// The streaming thread: every 10 ms, or at once when woken, it services every live stream
// (decodes the buffers they have played, starts the ones just asked to play). It starts with
// the first stream and stops on stop() or destruction.
//
//   SoundStreamer streamer;
//   streamer.add(stream);
//   stream->start(0);
//   streamer.wake();
//   streamer.sync();    // returns once a pass begun after this call is done

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class SoundStream;

class SoundStreamer {
 public:
  SoundStreamer() = default;
  ~SoundStreamer();
  SoundStreamer(const SoundStreamer&) = delete;
  SoundStreamer& operator=(const SoundStreamer&) = delete;

  void add(const std::shared_ptr<SoundStream>& stream);
  void wake();
  void sync();
  void stop();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::weak_ptr<SoundStream>> streams_;
  std::thread thread_;
  bool running_ = false;
  unsigned long long requested_ = 0;
  unsigned long long completed_ = 0;
};
