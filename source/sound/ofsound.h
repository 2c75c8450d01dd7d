#pragma once

#include <string>

#include "kit/sound/sound.h"
#include "sound/sound.h"

// One audio file of the data folder behind a smoothed volume. The player is
// started by Play when the sound is not audible (and says so on standard
// output) and never stopped: Stop only fades it out.
//
//   OfSound click("tree1.wav", false, true);
//   click.Play(1);      // prints "Playing tree1.wav"
//   click.Update();     // volume 0.01 after one frame at the default rate
class OfSound : public Sound {
 public:
  OfSound(const std::string& file_name, bool loop, bool stream);

  bool IsPlaying() override;
  void Play(float volume) override;
  void Stop() override;
  void Update() override;

 private:
  friend struct OfSoundTestPeer;

  std::string file_name;
  ofSoundPlayer player;
  float volume = 0;
};
