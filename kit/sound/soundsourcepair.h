#pragma once
// Two OpenAL sources, one placed hard left and one hard right, that always start, stop and
// change pitch together, so that one voice can have a gain per output channel: a mono sound
// plays its one buffer on both, a stereo sound its left buffer left and right buffer right.
// On a stereo output the two sources reach exactly one channel each, which makes the pan
// law ours: constant power for mono sounds (each side at cos/sin of (pan + 1) * 45 degrees,
// -3 dB at the centre), a balance for stereo sounds (the centre plays the file as it is, the
// far side fades out with a cosine).
//
//   SoundSourcePair pair;
//   if (pair.valid()) {
//     pair.setBuffers(data->left(), data->right());
//     pair.setMix(0.8f, -0.5f, true);
//     pair.startAt(0, false);
//   }

#include <AL/al.h>

class SoundSourcePair {
 public:
  SoundSourcePair();
  ~SoundSourcePair();
  SoundSourcePair(const SoundSourcePair&) = delete;
  SoundSourcePair& operator=(const SoundSourcePair&) = delete;

  // False when OpenAL has no source left to give.
  bool valid() const { return valid_; }

  void setBuffers(ALuint left, ALuint right);
  void setLooping(bool looping);
  void setMix(float volume, float pan, bool mono);
  void setPitch(float pitch);

  // Restarts both sides at `frame` of their buffers (0 for a queue), paused if asked.
  void startAt(long long frame, bool paused);
  void resume();
  void pause();
  void stop();

  // Frames played into the buffer (or the queue) of the left side.
  long long offset() const;
  bool active() const;
  bool paused() const;
  // True when either side has stopped, by itself or by stop().
  bool eitherStopped() const;

  // Buffer queues, for streams: both sides always hold the same number of buffers.
  int processed() const;
  void unqueue(int count, ALuint* left, ALuint* right);
  void queue(ALuint left, ALuint right);
  // Stops both sides and takes every buffer off them.
  void clearQueue();

 private:
  int state(int side) const;

  ALuint sources_[2] = {0, 0};
  bool valid_ = false;
};
