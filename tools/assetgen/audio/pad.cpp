/*
 * Renders a note by filtering the sum of detuned oscillators and shaping it with an envelope, with
 * velocity setting both the filter's cutoff and the final level.
 */
#include "tools/assetgen/audio/pad.h"

#include <cmath>

#include "tools/assetgen/audio/biquad.h"
#include "tools/assetgen/audio/envelope.h"
#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {
constexpr double kDetuneCents[] = {-7, 0, 6};
constexpr double kBreathRate = 0.23;  // Hz: the slow movement of the filter
constexpr int kFilterStep = 64;       // samples between cutoff updates
}  // namespace

Pad::Pad(Waveform waveform, double cutoff, double attack, double release)
    : waveform(waveform), cutoff(cutoff), attack(attack), release(release) {}

std::vector<float> Pad::Render(int pitch, double seconds, double velocity, Noise& noise) const {
  double frequency = MidiToFrequency(pitch);
  std::size_t held = static_cast<std::size_t>(seconds * kSampleRate);
  // The tail lasts seven times release, so a fade with that time constant gets down to e^-7, about
  // 0.001, before the buffer ends.
  std::size_t frames = held + static_cast<std::size_t>(7 * release * kSampleRate);

  std::vector<Oscillator> voices;
  for (double cents : kDetuneCents)
    voices.emplace_back(waveform, frequency * std::pow(2.0, cents / 1200), noise.Uniform());
  Oscillator breath(Waveform::kSine, kBreathRate, noise.Uniform());
  double tone = cutoff * (0.6 + 0.4 * velocity);
  Biquad filter(Biquad::Type::kLowPass, tone, 0.7);
  Envelope envelope(attack, 1.0, 0.85, release);

  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    if (i == held)
      envelope.Release();
    // Stepped on every sample though read only on every 64th: inside the branch below, the breath
    // would run 64 times too slow.
    double movement = breath.Next();
    if (i % kFilterStep == 0)
      filter.Set(Biquad::Type::kLowPass, tone * (1 + 0.25 * movement), 0.7);
    double sum = 0;
    for (Oscillator& voice : voices)
      sum += voice.Next();
    // The 3 is the number of entries in kDetuneCents and must change with it.
    out[i] = static_cast<float>(filter.Process(sum / 3) * envelope.Next() * velocity * 0.5);
  }
  return out;
}

}  // namespace assetgen::audio
