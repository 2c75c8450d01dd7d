/*
 * Builds a struck note by summing decaying sine partials into one buffer, adding a short burst of
 * band-passed noise at its start, then applying velocity, tremolo and an end fade in a last pass.
 * The presets differ only in the numbers they give the constructor. Random draws come in a fixed
 * order, a phase for each partial kept and then the knock, so reordering those steps changes the
 * samples.
 */
#include "tools/assetgen/audio/mallet.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio/biquad.h"
#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/oscillator.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {
constexpr double kAttack = 0.0015;
constexpr double kKnockTime = 0.004;
}  // namespace

Mallet::Mallet(std::vector<Partial> partials, double knock, double tremolo)
    : partials(std::move(partials)), knock(knock), tremolo(tremolo) {}

Mallet Mallet::Marimba() {
  return Mallet({{1, 1, 0.45}, {3.93, 0.22, 0.09}, {9.1, 0.06, 0.03}}, 0.25, 0);
}

Mallet Mallet::Kalimba() {
  return Mallet({{1, 1, 0.6}, {5.9, 0.18, 0.06}, {12.4, 0.05, 0.02}}, 0.15, 0);
}

Mallet Mallet::MusicBox() {
  return Mallet({{1, 1, 0.9}, {2.99, 0.12, 0.35}, {5.4, 0.1, 0.12}}, 0.05, 0);
}

Mallet Mallet::Vibraphone() {
  return Mallet({{1, 1, 1.4}, {4.0, 0.12, 0.35}, {10.0, 0.03, 0.08}}, 0.08, 0.25);
}

std::vector<float> Mallet::Render(int pitch, double, double velocity, Noise& noise) const {
  double frequency = MidiToFrequency(pitch);
  // Decay follows the inverse square root of frequency: 880 Hz gives about 0.71, 220 Hz about
  // 1.41.
  double scale = std::pow(440.0 / frequency, 0.5);
  double longest = 0;
  for (const Partial& partial : partials)
    longest = std::max(longest, partial.decay * scale);
  // After seven time constants the longest partial is down to e^-7, about 0.001 of its start.
  std::size_t frames = static_cast<std::size_t>(7 * longest * kSampleRate);
  std::vector<double> mix(frames, 0.0);

  for (const Partial& partial : partials) {
    double hz = frequency * partial.ratio;
    // Partials close to or above half the sample rate would alias, so they are dropped.
    if (hz > 0.45 * kSampleRate)
      continue;
    // Harder strokes bring out the upper partials.
    double level = partial.level * (partial.ratio > 1 ? 0.4 + 0.6 * velocity : 1.0);
    double decay = std::exp(-1.0 / (partial.decay * scale * kSampleRate));
    Oscillator sine(Waveform::kSine, hz, noise.Uniform());
    double amplitude = level;
    std::size_t attack = static_cast<std::size_t>(kAttack * kSampleRate);
    std::size_t length =
        std::min(frames, static_cast<std::size_t>(7 * partial.decay * scale * kSampleRate));
    for (std::size_t i = 0; i < length; ++i) {
      // The random phase can start the sine away from zero; the ramp prevents a click.
      double ramp = i < attack ? static_cast<double>(i) / attack : 1.0;
      mix[i] += sine.Next() * amplitude * ramp;
      amplitude *= decay;
    }
  }

  if (knock > 0) {
    Biquad body(Biquad::Type::kBandPass, std::min(frequency * 3, 6000.0), 1.5);
    std::size_t length = std::min(frames, static_cast<std::size_t>(8 * kKnockTime * kSampleRate));
    double decay = std::exp(-1.0 / (kKnockTime * kSampleRate));
    // The final pass multiplies by velocity again, so the knock grows with its square: 0.5 gives a
    // quarter.
    double amplitude = knock * velocity;
    for (std::size_t i = 0; i < length; ++i) {
      mix[i] += body.Process(noise.Next()) * amplitude;
      amplitude *= decay;
    }
  }

  std::vector<float> out(frames);
  Oscillator shimmer(Waveform::kSine, 5.0);
  std::size_t fade = std::min<std::size_t>(frames, kSampleRate / 50);
  for (std::size_t i = 0; i < frames; ++i) {
    double wobble = tremolo > 0 ? 1 - tremolo * (0.5 + 0.5 * shimmer.Next()) : 1.0;
    // Falls to exactly zero on the last frame.
    double edge = i + fade >= frames ? static_cast<double>(frames - 1 - i) / fade : 1.0;
    out[i] = static_cast<float>(mix[i] * velocity * wobble * edge * 0.6);
  }
  return out;
}

}  // namespace assetgen::audio
