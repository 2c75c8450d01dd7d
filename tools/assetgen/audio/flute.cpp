/*
 * Renders a note by running a phase accumulator at a gliding, wavering frequency and summing three
 * harmonics from it. One noise stream feeds two filters: the band-pass gives steady breath under
 * the envelope, the high-pass gives the opening puff with its own decay. The same stream also sets
 * the vibrato's starting phase, so the order of draws affects the result.
 */
#include "tools/assetgen/audio/flute.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio/biquad.h"
#include "tools/assetgen/audio/envelope.h"
#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/onepole.h"
#include "tools/assetgen/audio/oscillator.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {
constexpr double kRelease = 0.09;
constexpr double kScoopCents = -35;
constexpr double kScoopTime = 0.04;
constexpr double kVibratoRate = 5.1;
constexpr double kVibratoDepth = 0.006;
constexpr double kVibratoOnset = 0.35;
constexpr double kPuffTime = 0.02;
}  // namespace

Flute::Flute(double breath) : breath(breath) {}

std::vector<float> Flute::Render(int pitch, double seconds, double velocity, Noise& noise) const {
  double frequency = MidiToFrequency(pitch);
  std::size_t held = static_cast<std::size_t>(seconds * kSampleRate);
  std::size_t frames = held + static_cast<std::size_t>(7 * kRelease * kSampleRate);

  Envelope envelope(0.05, 0.4, 0.8, kRelease);
  Oscillator vibrato(Waveform::kSine, kVibratoRate, noise.Uniform());
  Biquad air(Biquad::Type::kBandPass, std::min(frequency * 2, 8000.0), 1.8);
  OnePole puff_tone(OnePole::Type::kHighPass, 1500);
  double phase = 0;
  double puff = 0.5 * velocity;
  double puff_decay = std::exp(-1.0 / (kPuffTime * kSampleRate));

  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    if (i == held)
      envelope.Release();
    double t = static_cast<double>(i) / kSampleRate;
    double scoop = kScoopCents * std::exp(-t / kScoopTime);
    // Vibrato is absent up to 0.35 s and reaches full depth, about 10 cents, at 0.65 s.
    double depth = kVibratoDepth * std::clamp((t - kVibratoOnset) / 0.3, 0.0, 1.0);
    double hz = frequency * std::pow(2.0, scoop / 1200) * (1 + depth * vibrato.Next());
    // The frequency changes every sample, so phase is accumulated; computing it as hz times t
    // would make it jump. Wrapping by whole cycles keeps the 2x and 3x harmonics continuous too.
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    double tone = Oscillator::Sine(phase) + 0.22 * Oscillator::Sine(2 * phase) +
                  0.06 * Oscillator::Sine(3 * phase);
    double hiss = noise.Next();
    double level = envelope.Next();
    // The puff stays outside the envelope, which is still near zero when the puff is strongest.
    double value =
        level * (tone + breath * 2.5 * air.Process(hiss)) + puff * puff_tone.Process(hiss);
    puff *= puff_decay;
    out[i] = static_cast<float>(value * velocity * 0.45);
  }
  return out;
}

}  // namespace assetgen::audio
