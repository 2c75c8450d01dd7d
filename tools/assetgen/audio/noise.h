#pragma once
#include <cstdint>

namespace assetgen::audio {

// A seeded generator (xorshift64*) for white noise and every random choice in
// the music, so the same seed gives the same bytes on every machine.
//
//   Noise noise(7);
//   double hiss = noise.Next();        // [-1, 1)
//   double chance = noise.Uniform();   // [0, 1)
class Noise {
 public:
  explicit Noise(std::uint64_t seed);

  double Next();
  double Uniform();
  // Uniform in [low, high).
  double Range(double low, double high);

 private:
  std::uint64_t state;
};

}  // namespace assetgen::audio
