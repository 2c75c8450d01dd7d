/*
 * Stores only the target; the loudness itself moves in a subclass's Update.
 */
#include "sound/sound.h"

Sound::~Sound() = default;

void Sound::SetVolumeTarget(float target) {
  volume_target = target;
}

float Sound::GetVolumeTarget() const {
  return volume_target;
}
