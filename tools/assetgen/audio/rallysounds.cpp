#include "tools/assetgen/audio/effects.h"
#include "tools/assetgen/audio/impact.h"
#include "tools/assetgen/audio/levels.h"
#include "tools/assetgen/audio/mastering.h"

namespace assetgen::audio {
namespace {

// A hit or a bounce is over in this long: its crack and first ring. The rest of its ring
// would sink under the music and only blur the next sound.
constexpr double kStrikeSeconds = 0.08;

// The ball meeting the strings: the slap of the contact, the ping of the
// string bed settling onto its pitch, the thud of the ball's felt body.
std::vector<float> Hit(double ping, double brightness, std::uint64_t seed) {
  Impact hit(kStrikeSeconds, seed);
  hit.Burst(0, Biquad(Biquad::Type::kBandPass, 1800 * brightness, 0.8), 1.0, 0.0028)
      .Tone(0, ping, 0.55, 0.028, 1.18, 0.006)
      .Tone(0, ping * 1.68, 0.22 * brightness, 0.013, 1.1, 0.004)
      .Tone(0, 190, 0.45, 0.03, 1.4, 0.005)
      .Burst(0.002, Biquad(Biquad::Type::kLowPass, 900, 0.7), 0.3, 0.02);
  return hit.Samples();
}

// The ball landing: a low felt thump that drops in pitch as it squashes.
struct BounceShape {
  double pitch;
  double decay;
  double felt;  // level of the scuff of noise
  std::uint64_t seed;
};

std::vector<float> Bounce(const BounceShape& shape) {
  Impact bounce(kStrikeSeconds, shape.seed);
  bounce.Tone(0, shape.pitch, 0.9, shape.decay, 1.35, 0.007)
      .Tone(0, shape.pitch * 2.3, 0.15, shape.decay / 3, 1.2, 0.005)
      .Burst(0, Biquad(Biquad::Type::kLowPass, 1200, 0.7), shape.felt, 0.006)
      .Burst(0, Biquad(Biquad::Type::kBandPass, 3000, 1), shape.felt * 0.25, 0.002);
  return bounce.Samples();
}

// A hit stands well above the music; a bounce a little softer than a hit.
constexpr double kHitPeak = kEffectPeak;
constexpr double kBouncePeak = kEffectPeak * 0.8;

}  // namespace

std::vector<SoundFile> RallySounds() {
  std::vector<SoundFile> files;
  files.push_back({"hit.wav", FinishMono(Hit(520, 1.0, 71), kHitPeak)});
  files.push_back({"hit2.wav", FinishMono(Hit(610, 1.3, 72), kHitPeak)});
  const BounceShape bounces[] = {
      {165, 0.04, 0.35, 73}, {182, 0.034, 0.45, 74}, {150, 0.045, 0.3, 75}, {200, 0.03, 0.5, 76}};
  const char* names[] = {"bounce1.wav", "bounce2.wav", "bounce3.wav", "bounce4.wav"};
  for (int i = 0; i < 4; ++i)
    files.push_back({names[i], FinishMono(Bounce(bounces[i]), kBouncePeak)});
  return files;
}

}  // namespace assetgen::audio
