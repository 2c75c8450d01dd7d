/*
 * Renders a note sample by sample, with the filter's cutoff kept as a multiple of the note's
 * frequency so that the tone holds its character across pitches. Velocity sets both the loudness
 * and how far the cutoff jumps at the attack.
 */
#include "tools/assetgen/audio/synth.h"

#include <cmath>

#include "tools/assetgen/audio/biquad.h"
#include "tools/assetgen/audio/envelope.h"
#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {
constexpr double kDetune = 1.004;
constexpr int kFilterStep = 32;
}  // namespace

Synth::Synth(Settings settings) : settings(settings) {}

std::vector<float> Synth::Render(int pitch, double seconds, double velocity, Noise& noise) const {
  double frequency = MidiToFrequency(pitch);
  std::size_t held = static_cast<std::size_t>(seconds * kSampleRate);
  std::size_t frames = held + static_cast<std::size_t>(7 * settings.release * kSampleRate);

  Oscillator first(settings.waveform, frequency, noise.Uniform());
  Oscillator second(settings.waveform, frequency * kDetune, noise.Uniform());
  Biquad filter(Biquad::Type::kLowPass, frequency * settings.cutoff, 1.2);
  Envelope envelope(0.003, settings.decay, settings.sustain, settings.release);
  // With cutoff 3, sweep 6 and velocity 0.8, the filter opens at 3 + 6 * 0.8 = 7.8 times the
  // frequency and sinks towards 3.
  double sweep = velocity;
  double sweep_decay = std::exp(-1.0 / (settings.sweep_time * kSampleRate));

  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    if (i == held)
      envelope.Release();
    if (i % kFilterStep == 0)
      filter.Set(Biquad::Type::kLowPass, frequency * (settings.cutoff + settings.sweep * sweep),
                 1.2);
    // The factor is per sample, so this stays outside the 32-sample branch; after sweep_time
    // seconds the sweep is down to about 37% of its start.
    sweep *= sweep_decay;
    double value = filter.Process(0.5 * (first.Next() + second.Next()));
    out[i] = static_cast<float>(value * envelope.Next() * velocity * 0.5);
  }
  return out;
}

}  // namespace assetgen::audio
