/*
 * Renders a note by passing a softened sawtooth and some noise through three parallel band-pass
 * filters, whose centres glide from one randomly picked vowel to another. Filters and pitch are
 * updated every kFilterStep samples, while the source, filtering and envelope run on each sample.
 * Every random choice comes from the caller's noise, so the order of draws is part of the result.
 */
#include "tools/assetgen/audio/formantvoice.h"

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
constexpr double kRelease = 0.08;
constexpr double kVibratoRate = 5.4;
constexpr double kVibratoDepth = 0.005;
constexpr int kFilterStep = 32;
constexpr double kLevels[] = {1.0, 0.55, 0.28};
constexpr double kBandwidths[] = {90, 120, 170};
}  // namespace

FormantVoice::FormantVoice(std::string vowels, double formant_shift, double breath)
    : vowels(std::move(vowels)), formant_shift(formant_shift), breath(breath) {}

FormantVoice::Formants FormantVoice::Vowel(char letter) {
  switch (letter) {
    case 'a':
      return {730, 1090, 2440};
    case 'e':
      return {530, 1840, 2480};
    case 'i':
      return {300, 2200, 2950};
    case 'o':
      return {500, 850, 2400};
    default:
      // Any letter not listed above also lands here.
      return {320, 800, 2240};  // 'u'
  }
}

std::vector<float> FormantVoice::Render(int pitch, double seconds, double velocity,
                                        Noise& noise) const {
  double frequency = MidiToFrequency(pitch);
  std::size_t held = static_cast<std::size_t>(seconds * kSampleRate);
  std::size_t frames = held + static_cast<std::size_t>(7 * kRelease * kSampleRate);

  auto pick = [&] {
    return Vowel(vowels[static_cast<std::size_t>(noise.Uniform() * vowels.size())]);
  };
  // The two picks are independent and may give the same vowel, in which case the note doesn't
  // glide.
  Formants from = pick();
  Formants to = pick();
  auto shape = [&](double mix, int which) {
    double a[] = {from.f1, from.f2, from.f3};
    double b[] = {to.f1, to.f2, to.f3};
    // Halfway from 'a' to 'o' the first formant is 730 + (500 - 730) * 0.5 = 615 Hz, or 738 Hz
    // with a shift of 1.2.
    return formant_shift * (a[which] + (b[which] - a[which]) * mix);
  };
  std::vector<Biquad> formants;
  // Dividing centre by bandwidth gives the Q, so each formant keeps its width in Hz as its centre
  // moves or is shifted.
  for (int f = 0; f < 3; ++f)
    formants.emplace_back(Biquad::Type::kBandPass, shape(0, f), shape(0, f) / kBandwidths[f]);

  Oscillator buzz(Waveform::kSaw, frequency, noise.Uniform());
  double vibrato_phase = noise.Uniform();
  OnePole soften(OnePole::Type::kLowPass, 3000);
  Envelope envelope(0.04, 0.5, 0.85, kRelease);

  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    if (i == held)
      envelope.Release();
    double t = static_cast<double>(i) / kSampleRate;
    if (i % kFilterStep == 0) {
      // The vowel turns over the middle of the note, like a spoken syllable.
      double mix = std::clamp((static_cast<double>(i) / std::max<std::size_t>(held, 1) - 0.2) / 0.6,
                              0.0, 1.0);
      for (int f = 0; f < 3; ++f)
        formants[f].Set(Biquad::Type::kBandPass, shape(mix, f), shape(mix, f) / kBandwidths[f]);
      double depth = kVibratoDepth * std::clamp((t - 0.15) / 0.3, 0.0, 1.0);
      buzz.SetFrequency(frequency *
                        (1 + depth * Oscillator::Sine(kVibratoRate * t + vibrato_phase)));
    }
    // Breath joins after the low-pass, so it keeps its highs until the formants shape it.
    double source = soften.Process(buzz.Next()) + breath * 0.4 * noise.Next();
    double value = 0;
    for (int f = 0; f < 3; ++f)
      value += kLevels[f] * formants[f].Process(source);
    out[i] = static_cast<float>(value * envelope.Next() * velocity * 1.6);
  }
  return out;
}

}  // namespace assetgen::audio
