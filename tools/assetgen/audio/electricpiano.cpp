/*
 * Builds a note from a sine carrier phase-modulated by a second sine at the same frequency, plus a
 * brief high sine for the strike. Render fixes the length first, then sums sample by sample. The
 * bark and tine fade at their own rates, and the envelope shapes the result.
 */
#include "tools/assetgen/audio/electricpiano.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio/envelope.h"
#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/oscillator.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {
constexpr double kRelease = 0.18;
constexpr double kBarkDecay = 0.35;
constexpr double kTineDecay = 0.025;
}  // namespace

ElectricPiano::ElectricPiano(double bark) : bark(bark) {}

std::vector<float> ElectricPiano::Render(int pitch, double seconds, double velocity,
                                         Noise& noise) const {
  double frequency = MidiToFrequency(pitch);
  // Higher notes die sooner: 1.6 s at 261.6 Hz, about 0.92 s two octaves up.
  double decay = 1.6 * std::pow(261.6 / frequency, 0.4);
  // A long hold is cut at seven decay constants, where e^-7 leaves about 0.1% of the level.
  double length = std::min(seconds, 7 * decay) + 7 * kRelease;
  std::size_t frames = static_cast<std::size_t>(length * kSampleRate);
  std::size_t held = static_cast<std::size_t>(seconds * kSampleRate);

  Envelope envelope(0.002, decay, 0.0, kRelease);
  Oscillator carrier(Waveform::kSine, frequency, noise.Uniform());
  Oscillator modulator(Waveform::kSine, frequency, 0);
  // The partial at 14 times the pitch is dropped when it would come near half the sample rate and
  // risk aliasing.
  std::size_t tine_frames = frequency * 14 < 0.45 * kSampleRate
                                ? static_cast<std::size_t>(7 * kTineDecay * kSampleRate)
                                : 0;
  Oscillator tine(Waveform::kSine, frequency * 14, 0);
  double index = bark * velocity;
  double index_decay = std::exp(-1.0 / (kBarkDecay * kSampleRate));
  double tine_level = 0.06 * velocity;
  double tine_step = std::exp(-1.0 / (kTineDecay * kSampleRate));

  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    if (i == held)
      envelope.Release();
    double modulation = (0.15 + index) * modulator.Next() / (2 * M_PI);
    double value = carrier.NextModulated(modulation);
    if (i < tine_frames)
      value += tine.Next() * tine_level;
    index *= index_decay;
    tine_level *= tine_step;
    out[i] = static_cast<float>(value * envelope.Next() * velocity * 0.5);
  }
  return out;
}

}  // namespace assetgen::audio
