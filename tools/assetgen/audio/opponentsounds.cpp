#include <cmath>

#include "tools/assetgen/audio/effects.h"
#include "tools/assetgen/audio/impact.h"
#include "tools/assetgen/audio/levels.h"
#include "tools/assetgen/audio/mastering.h"

namespace assetgen::audio {
namespace {

constexpr int kShards = 70;
// Over the opponents' music wherever the game pans them. Each comes with a ball's sound at
// the same moment (the glass with the hit that breaks it, the card with the ball's bounce),
// so each starts a moment after it: the two peaks do not add up, and the ear hears the ball
// first and then what it did.
constexpr double kPeak = kEffectPeak * 0.8;
constexpr double kAfterTheBall = 0.05;

// A pane giving way: a sharp crack, a hiss of breaking, then shards that
// tinkle down, many at first and fewer and fainter as they settle.
std::vector<float> GlassBreak() {
  const double crack = kAfterTheBall;
  Impact glass(crack + 2.2, 81);
  Noise& random = glass.Random();
  glass.Burst(crack, Biquad(Biquad::Type::kHighPass, 2500, 0.7), 1.0, 0.012)
      .Tone(crack, 95, 0.35, 0.04, 1.5, 0.01)
      .Burst(crack + 0.004, Biquad(Biquad::Type::kBandPass, 5200, 0.9), 0.45, 0.16, 0.01);
  for (int i = 0; i < kShards; ++i) {
    // Squaring a uniform draw crowds the shards towards the start.
    double when = crack + 0.01 + 1.5 * std::pow(random.Uniform(), 2.2);
    double level = 0.35 * (1 - when / 1.8) * random.Range(0.3, 1.0);
    double pitch = random.Range(2400, 8500);
    double ring = random.Range(0.02, 0.12);
    glass.Tone(when, pitch, level, ring)
        .Tone(when, pitch * random.Range(1.3, 2.2), level * 0.5, ring * 0.6)
        .Burst(when, Biquad(Biquad::Type::kHighPass, 6000, 0.7), level * 0.4, 0.003);
  }
  return glass.Samples();
}

// A card slapped onto a wooden table: the rush of air as it comes down, the
// flat crack of the card, the table's knock and a little rattle.
std::vector<float> CardTable() {
  const double down = kAfterTheBall;
  Impact card(down + 0.6, 82);
  card.Burst(0, Biquad(Biquad::Type::kLowPass, 1200, 0.7), 0.12, 0.008, down - 0.003)
      .Burst(down, Biquad(Biquad::Type::kBandPass, 2600, 0.7), 1.0, 0.004)
      .Burst(down, Biquad(Biquad::Type::kHighPass, 6000, 0.7), 0.35, 0.0015)
      .Tone(down, 140, 0.6, 0.06, 1.2, 0.004)
      .Tone(down, 315, 0.35, 0.03)
      .Tone(down, 610, 0.18, 0.015)
      .Burst(down + 0.027, Biquad(Biquad::Type::kBandPass, 3500, 2), 0.15, 0.002)
      .Burst(down + 0.052, Biquad(Biquad::Type::kBandPass, 4200, 2), 0.08, 0.002);
  return card.Samples();
}

}  // namespace

std::vector<SoundFile> OpponentSounds() {
  std::vector<SoundFile> files;
  files.push_back({"glassbreak.wav", FinishMono(GlassBreak(), kPeak)});
  files.push_back({"cardtable.wav", FinishMono(CardTable(), kPeak)});
  return files;
}

}  // namespace assetgen::audio
