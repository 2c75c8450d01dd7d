#pragma once

// Something playable whose loudness is never set directly: it moves a little
// towards volume_target on every Update, so starting, stopping and
// cross-fading are all just new targets.
//
//   OfSound song("intro_loop.wav", true, true);
//   song.Play(1);           // starts, fades in over the following frames
//   song.Update();          // once per frame
//   song.Stop();            // fades out
class Sound {
 public:
  virtual ~Sound();
  // Audible: the player runs and the loudness is at least sound_volume_rate.
  virtual bool IsPlaying() = 0;
  virtual void Play(float volume) = 0;
  virtual void SetVolumeTarget(float target);
  virtual void Stop() = 0;
  virtual void Update() = 0;

  float GetVolumeTarget() const;

 protected:
  float volume_target = 0;
};
