#pragma once
#include <vector>

#include "tools/assetgen/audio/soundfile.h"

namespace assetgen::audio {

// Sets each layer's loudness (RMS over both channels, in dB below full
// scale), so a group starts from a deliberate balance before FitMixes.
void Balance(std::vector<SoundFile>& layers, const std::vector<double>& rms_db);

// Scales a group of layers by one common gain (so their balance is kept) until
// the loudest of the given mixes peaks at `peak`.
void FitMixes(std::vector<SoundFile>& layers, const std::vector<std::vector<double>>& mixes,
              double peak);

// Scales one sound so that it peaks at `peak`.
void Normalize(Track& track, double peak);

// A finished mono effect: DC removed, peaking at `peak`.
Track FinishMono(const std::vector<float>& sound, double peak);

// A mono sound placed in a small room, as a stereo track: the dry sound in
// the middle, the room's echoes around it for `tail` seconds after the sound
// ends, the last of them faded out.
Track InRoom(const std::vector<float>& sound, double wet, double tail);

}  // namespace assetgen::audio
