/*
 * Renders one note sample by sample: a sine plus a low-passed saw, shaped by an envelope,
 * saturated by tanh and scaled by velocity. The filter's cutoff sweeps down as the note goes on,
 * and the buffer runs past the held time to leave room for the release.
 */
#include "tools/assetgen/audio/bass.h"

#include <cmath>

#include "tools/assetgen/audio/biquad.h"
#include "tools/assetgen/audio/envelope.h"
#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/oscillator.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {
constexpr double kRelease = 0.05;
constexpr double kFilterDecay = 0.12;
// The cutoff is updated once in this many samples, which spares the sine and cosine in Biquad::Set
// for the others.
constexpr int kFilterStep = 32;
}  // namespace

Bass::Bass(double growl) : growl(growl) {}

std::vector<float> Bass::Render(int pitch, double seconds, double velocity, Noise& noise) const {
  double frequency = MidiToFrequency(pitch);
  std::size_t held = static_cast<std::size_t>(seconds * kSampleRate);
  // The tail is 7 * 0.05 = 0.35 s, so a note held for 0.9 s fills 1.25 s.
  std::size_t frames = held + static_cast<std::size_t>(7 * kRelease * kSampleRate);

  Oscillator body(Waveform::kSine, frequency, 0);
  Oscillator finger(Waveform::kSaw, frequency, noise.Uniform());
  Biquad filter(Biquad::Type::kLowPass, frequency * 8, 0.9);
  Envelope envelope(0.004, 0.5, 0.6, kRelease);
  double sweep = 1;
  double sweep_decay = std::exp(-1.0 / (kFilterDecay * kSampleRate));

  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    if (i == held)
      envelope.Release();
    // The cutoff starts near 8.5 times the note's frequency at velocity 1, or 5 times at velocity
    // 0.5, and closes towards 1.5 times as sweep falls to 0. Softer notes are therefore duller as
    // well as quieter.
    if (i % kFilterStep == 0)
      filter.Set(Biquad::Type::kLowPass, frequency * (1.5 + 7 * velocity * sweep), 0.9);
    sweep *= sweep_decay;
    double value = body.Next() + growl * filter.Process(finger.Next());
    // tanh stays between -1 and 1, so a sample never exceeds velocity * 0.55 in size. The envelope
    // acts inside it, so the saturation eases as the note fades.
    out[i] = static_cast<float>(std::tanh(1.3 * value * envelope.Next()) * velocity * 0.55);
  }
  return out;
}

}  // namespace assetgen::audio
