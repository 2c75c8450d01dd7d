#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio/biquad.h"
#include "tools/assetgen/audio/effects.h"
#include "tools/assetgen/audio/levels.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/oscillator.h"
#include "tools/assetgen/audio/reverb.h"
#include "tools/assetgen/audio/score.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {

constexpr double kRise = 5.0;
constexpr double kHold = 1.5;
constexpr double kFall = 5.5;
constexpr double kPeak = kEffectPeak * 0.9;
constexpr int kFilterStep = 64;

// 0 to 1 and back: a quarter sine up, a hold, a quarter cosine down. It leaves the
// quiet ends quickly, so the swell is heard over the music for nearly all its length.
double Swell(double t) {
  if (t < kRise)
    return std::sin(M_PI / 2 * t / kRise);
  if (t < kRise + kHold)
    return 1;
  double fall = std::min(1.0, (t - kRise - kHold) / kFall);
  return std::cos(M_PI / 2 * fall);
}

}  // namespace

// The title fading in over the upside-down court: a D major chord (the key of
// the first match's music) swelling up from nothing, opening from dark to
// bright as it grows, with a little air and a high shimmer, then settling.
std::vector<SoundFile> TitleSound() {
  const char* chord[] = {"D3", "A3", "D4", "F#4", "A4", "E5"};
  Noise noise(91);
  std::vector<Oscillator> voices;
  std::vector<double> pans;
  for (int n = 0; n < 6; ++n) {
    double frequency = MidiToFrequency(Score::Pitch(chord[n]));
    for (double cents : {-5.0, 4.0}) {
      voices.emplace_back(Waveform::kSaw, frequency * std::pow(2.0, cents / 1200), noise.Uniform());
      pans.push_back(cents < 0 ? -0.5 + 0.15 * n : 0.5 - 0.15 * n);
    }
  }
  Oscillator shimmer_low(Waveform::kSine, MidiToFrequency(Score::Pitch("D6")), 0);
  Oscillator shimmer_high(Waveform::kSine, MidiToFrequency(Score::Pitch("A6")), 0.3);
  Oscillator tremolo(Waveform::kSine, 0.7, 0);
  Biquad filters[2] = {{Biquad::Type::kLowPass, 300, 0.7}, {Biquad::Type::kLowPass, 300, 0.7}};
  Biquad air(Biquad::Type::kBandPass, 2200, 0.7);
  Reverb room(0.85, 0.4, 1.0);

  std::size_t frames = static_cast<std::size_t>((kRise + kHold + kFall) * kSampleRate);
  Track track(2, frames);
  for (std::size_t i = 0; i < frames; ++i) {
    double swell = Swell(static_cast<double>(i) / kSampleRate);
    if (i % kFilterStep == 0)
      for (Biquad& filter : filters)
        filter.Set(Biquad::Type::kLowPass, 300 + 2700 * std::pow(swell, 1.5), 0.7);
    double sides[2] = {0, 0};
    for (std::size_t v = 0; v < voices.size(); ++v) {
      double value = voices[v].Next();
      double angle = (pans[v] + 1) * M_PI / 4;
      sides[0] += value * std::cos(angle);
      sides[1] += value * std::sin(angle);
    }
    double shine = 0.6 * swell * swell * (0.7 + 0.3 * tremolo.Next()) *
                   (shimmer_low.Next() + 0.6 * shimmer_high.Next());
    double breath = 0.5 * swell * air.Process(noise.Next());
    double out[2];
    for (int c = 0; c < 2; ++c)
      out[c] = swell * filters[c].Process(sides[c] / 12) + 0.1 * shine + breath * 0.1;
    double send = 0.5 * (out[0] + out[1]);
    room.Process(send * 0.6, out[0], out[1]);
    track.Channel(0)[i] = static_cast<float>(out[0]);
    track.Channel(1)[i] = static_cast<float>(out[1]);
  }
  track.RemoveDc();
  Normalize(track, kPeak);
  std::vector<SoundFile> files;
  files.push_back({"title fade sound.wav", std::move(track)});
  return files;
}

}  // namespace assetgen::audio
