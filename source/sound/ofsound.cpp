#include "sound/ofsound.h"

#include <iostream>

#include "kit/math/math.h"
#include "parameters/constants.h"

OfSound::OfSound(const std::string& file_name, bool loop, bool stream) : file_name(file_name) {
  player.loadSound(file_name, stream);
  player.setVolume(0);
  player.setLoop(loop);
}

bool OfSound::IsPlaying() {
  return player.getIsPlaying() && volume >= sound_volume_rate;
}

void OfSound::Play(float volume) {
  SetVolumeTarget(volume);
  if (IsPlaying())
    return;
  player.play();
  // Flushed at once so that the line stands in order with everything else the
  // game logs, even when the process is ended.
  std::cout << "Playing " << file_name << std::endl;
}

void OfSound::Stop() {
  SetVolumeTarget(0);
}

void OfSound::Update() {
  volume = ofLerp(volume, volume_target, sound_volume_rate);
  player.setVolume(volume);
}
