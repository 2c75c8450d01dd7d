#pragma once
// The streaming thread: every 10 ms, or at once when woken, it services every live stream
// (decodes the buffers they have played, starts the ones just asked to play). It starts with
// the first stream and stops on stop() or destruction. Where there are no threads (the
// browser build), the same passes run on the frame's own thread: at once when woken or
// synced, and once a frame from frameStep().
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
  // Called once a frame; services the streams only where there is no streaming thread.
  void frameStep();

 private:
  void run();
  // The streams still alive, the others forgotten; mutex_ held.
  std::vector<std::shared_ptr<SoundStream>> liveStreams();
  // Services every live stream on the calling thread.
  void serviceNow();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::weak_ptr<SoundStream>> streams_;
  std::thread thread_;
  bool running_ = false;
  unsigned long long requested_ = 0;
  unsigned long long completed_ = 0;
};
