#pragma once
#include <vector>

#include "tools/assetgen/audio/soundfile.h"

namespace assetgen::audio {

// Sets each layer's loudness (RMS over both channels, in dB below full
// scale), so a group starts from a deliberate balance before Level.
void Balance(std::vector<SoundFile>& layers, const std::vector<double>& rms_db);

// Holds each looping layer's peaks within `crest_db` of its RMS, with a look-ahead limiter
// computed round the loop: a plucked or sung layer that plays at a small share can then be
// heard at its part's level without its own file reaching full scale.
void LimitCrest(std::vector<SoundFile>& layers, double crest_db);

// Brings a group of looping layers to the level its part of the game plays at: the mixes,
// layer i at shares[i], average `rms_db` and none peaks above `ceiling`. One gain does it,
// the same for every layer so the balance is kept: a common scale and a look-ahead limiter
// on the mix the game makes of the files, computed round the loop so the seam stays
// smooth. Throws if a layer's own file would clip.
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
