#pragma once
#include <cmath>

namespace assetgen::audio {

// Every sound the game loads is written at this rate.
constexpr int kSampleRate = 44100;

// Equal temperament, A4 (MIDI 69) at 440 Hz.
inline double MidiToFrequency(double pitch) {
  return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

}  // namespace assetgen::audio
