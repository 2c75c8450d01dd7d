#pragma once
#include <vector>

#include "tools/assetgen/audio/soundfile.h"

namespace assetgen::audio {

// Sets each layer's loudness (RMS over both channels, in dB below full
// scale), so a group starts from a deliberate balance before Level.
void Balance(std::vector<SoundFile>& layers, const std::vector<double>& rms_db);

// Brings a group of looping layers to the level its part of the game plays at. One common
// gain (so the balance is kept) makes the mixes, layer i at shares[i], average `rms_db`;
// then one slowly moving gain, the same for every layer and computed round the loop so the
// seam stays smooth, holds the loudest of the mixes below `ceiling` wherever it would
// peak above it: a look-ahead limiter on the mix the game makes of the files.
void Level(std::vector<SoundFile>& layers, const std::vector<std::vector<double>>& mixes,
           double rms_db, double ceiling);

// Scales one sound so that it peaks at `peak`.
void Normalize(Track& track, double peak);

// A finished mono effect: DC removed, peaking at `peak`.
Track FinishMono(const std::vector<float>& sound, double peak);

// A mono sound placed in a small room, as a stereo track: the dry sound in
// the middle, the room's echoes around it for `tail` seconds after the sound
// ends, the last of them faded out.
Track InRoom(const std::vector<float>& sound, double wet, double tail);

}  // namespace assetgen::audio
