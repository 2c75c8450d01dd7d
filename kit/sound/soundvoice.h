#pragma once
// One sounding instance of a player's file. A player owns one voice, or several with
// multi-play; each kind of voice (a decoded buffer, a stream, a silent clock) plays the
// same part, so the player's logic never asks which one it has.
//
//   std::unique_ptr<SoundVoice> voice = SoundSystem::get().newVoice(asset);
//   voice->setMix(1.0f, 0.0f);
//   voice->start(0);
//   bool sounding = voice->isPlaying();

class SoundVoice {
 public:
  virtual ~SoundVoice() = default;

  // Plays from `frame` of the file, unpaused, whatever it was doing.
  virtual void start(long long frame) = 0;
  virtual void stop() = 0;
  virtual void setPaused(bool paused) = 0;
  // Started and neither stopped nor at its end; a paused voice counts as playing.
  virtual bool isPlaying() const = 0;
  // The frame of the file being heard; 0 when not playing.
  virtual long long position() const = 0;
  // Moves a playing voice to `frame`; a voice that is not playing ignores it.
  virtual void seek(long long frame) = 0;
  virtual void setMix(float volume, float pan) = 0;
  virtual void setSpeed(float speed) = 0;
  virtual void setLoop(bool loop) = 0;
};
