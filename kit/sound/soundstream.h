#pragma once
// A file played from a short queue of OpenAL buffers that the streaming thread keeps full,
// so that a song is never decoded whole and never on the frame thread. A looping stream
// wraps to the start of the file inside the chunk it is decoding, so the seam has no gap.
// The frame thread only changes the state under the stream's lock; the streaming thread's
// service() does the decoding, the (re)starting and notices the end.
//
//   auto stream = std::make_shared<SoundStream>(std::move(file));
//   streamer.add(stream);
//   stream->start(0);
//   streamer.wake();            // the first buffers are decoded and playing moments later

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include <AL/al.h>

class SoundFile;
class SoundSourcePair;

class SoundStream {
 public:
  explicit SoundStream(std::unique_ptr<SoundFile> file);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  // False when OpenAL had no sources or buffers for it.
  bool valid() const;

  void start(long long frame);
  void stop();
  void setPaused(bool paused);
  bool isPlaying() const;
  long long position() const;
  void seek(long long frame);
  void setMix(float volume, float pan);
  void setSpeed(float speed);
  void setLoop(bool loop);
  // Stops and frees the OpenAL objects; the stream is inert afterwards.
  void close();

  // Called by the streaming thread.
  void service();

 private:
  struct Chunk {
    ALuint left;
    ALuint right;
    long long start;
  };
  enum class State { Idle, Starting, Running };

  // Played to its end, which the streaming thread has not noticed yet.
  bool finished() const;
  void reset();
  void prime();
  bool fill();

  mutable std::mutex mutex_;
  std::unique_ptr<SoundFile> file_;
  std::unique_ptr<SoundSourcePair> pair_;
  std::vector<ALuint> buffers_;
  std::vector<ALuint> spareLeft_;
  std::vector<ALuint> spareRight_;
  std::deque<Chunk> queued_;
  std::vector<short> left_, right_, moreLeft_, moreRight_;
  State state_ = State::Idle;
  bool paused_ = false;
  bool loop_ = false;
  bool ended_ = false;
  long long startFrame_ = 0;
  long long decodeFrame_ = 0;
};
