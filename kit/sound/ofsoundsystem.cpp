#include "kit/sound/ofsoundsystem.h"

#include "kit/sound/soundsystem.h"

void ofSoundUpdate() { SoundSystem::get().update(); }

void ofSoundShutdown() { SoundSystem::get().shutdown(); }

void ofSoundSetMute(bool mute) { SoundSystem::get().setMute(mute); }

void ofSoundRecordTo(const std::string& path) { SoundSystem::get().recordTo(path); }

void ofSoundSetDeviceName(const std::string& name) { SoundSystem::get().setDeviceName(name); }

int ofSoundGetLatencyFrames() { return SoundSystem::get().latencyFrames(); }
