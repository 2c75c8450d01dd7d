/*
 * Builds the shared sine table and sets each oscillator's starting phase and its step per sample
 * in cycles.
 */
#include "tools/assetgen/audio/oscillator.h"

#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {

std::array<double, Oscillator::kTableSize + 1> Oscillator::BuildSineTable() {
  std::array<double, kTableSize + 1> values{};
  // The extra last entry lets Sine() read index + 1 from the final slot.
  for (int i = 0; i <= kTableSize; ++i)
    values[i] = std::sin(2 * M_PI * i / kTableSize);
  return values;
}

Oscillator::Oscillator(Waveform waveform, double frequency, double phase)
    : waveform(waveform), phase(phase - std::floor(phase)) {
  SetFrequency(frequency);
}

void Oscillator::SetFrequency(double frequency) {
  increment = frequency / kSampleRate;
}

}  // namespace assetgen::audio
