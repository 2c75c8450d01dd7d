#pragma once
// A voice without sound for when there is no audio device (or no OpenAL source left): it
// keeps the time a real voice would, counted in frames of the game (each ofSoundUpdate is
// 1/60 s), so that a game's logic runs the same with or without sound.
//
//   long long updates = 0;                 // advanced once per frame
//   SilentVoice voice(44100, 44100, updates);
//   voice.start(0);
//   updates += 61;                         // just over one second later
//   voice.isPlaying();                     // false: a one-second sound has ended

#include "kit/sound/soundvoice.h"

class SilentVoice : public SoundVoice {
 public:
  SilentVoice(long long frames, int rate, const long long& updates);

  void start(long long frame) override;
  void stop() override;
  void setPaused(bool paused) override;
  bool isPlaying() const override;
  long long position() const override;
  void seek(long long frame) override;
  void setMix(float, float) override {}
  void setSpeed(float speed) override;
  void setLoop(bool loop) override;

 private:
  // Frames played since the start, unwrapped.
  double played() const;
  // Takes the time so far into `base_` (and notes an end reached) before any change.
  void settle();

  long long frames_;
  double framesPerUpdate_;
  const long long& updates_;
  bool playing_ = false;
  bool paused_ = false;
  bool loop_ = false;
  float speed_ = 1.0f;
  double base_ = 0.0;
  long long since_ = 0;
};
