/*
 * Passes each call on to the one SoundSystem from SoundSystem::get(), which holds all the state;
 * only the fade time is converted on the way.
 */
#include "kit/sound/ofsoundsystem.h"

#include <cmath>

#include "kit/sound/soundsystem.h"

void ofSoundUpdate() {
  SoundSystem::get().update();
}

void ofSoundShutdown() {
  SoundSystem::get().shutdown();
}

void ofSoundSetMute(bool mute) {
  SoundSystem::get().setMute(mute);
}

void ofSoundSetMasterGain(float gain, float seconds) {
  // Seconds become a whole number of updates: 0.5 gives 30, and 0.008 (0.48) rounds to 0.
  SoundSystem::get().setMasterGain(gain, static_cast<int>(std::lround(seconds * 60)));
}

float ofSoundGetMasterGain() {
  return SoundSystem::get().masterGain();
}

void ofSoundRecordTo(const std::string& path) {
  SoundSystem::get().recordTo(path);
}

void ofSoundSetDeviceName(const std::string& name) {
  SoundSystem::get().setDeviceName(name);
}

int ofSoundGetLatencyFrames() {
  return SoundSystem::get().latencyFrames();
}
