#pragma once
#include <cstdint>
#include <vector>

#include "tools/assetgen/audio/biquad.h"
#include "tools/assetgen/audio/noise.h"

namespace assetgen::audio {

// A short struck sound built up from ringing tones and bursts of filtered
// noise: a racket, a ball, a table, a shard of glass, a wooden key.
//
//   Impact bounce(0.25, 7);
//   bounce.Tone(0, 180, 0.8, 0.035, 1.3, 0.008)
//         .Burst(0, Biquad(Biquad::Type::kLowPass, 800, 0.7), 0.3, 0.006);
//   std::vector<float> sound = bounce.Samples();
class Impact {
 public:
  Impact(double seconds, std::uint64_t seed);

  // A sine starting at `at` seconds that begins `bend` times its frequency and
  // settles onto it with time constant `bend_time`, fading with `decay`.
  Impact& Tone(double at, double frequency, double level, double decay, double bend = 1,
               double bend_time = 0.01);
  // Noise through `filter` from `at` seconds, ramping in over `attack` and fading with `decay`.
  Impact& Burst(double at, Biquad filter, double level, double decay, double attack = 0.0005);

  // The sound, with its last few milliseconds faded to silence.
  std::vector<float> Samples() const;
  Noise& Random() { return noise; }

 private:
  std::vector<double> samples;
  Noise noise;
};

}  // namespace assetgen::audio
