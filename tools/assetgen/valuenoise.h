#pragma once
#include <cstdint>

namespace assetgen {

// Smooth 2-D value noise in [0, 1]: random values on an integer lattice, blended with a
// smooth step. Fractal sums octaves of halving size for paper, washes and wobbles.
//   ValueNoise noise(3); float v = noise.Fractal(x / 64, y / 64, 4);
class ValueNoise {
 public:
  explicit ValueNoise(std::uint32_t seed);
  float At(float x, float y) const;
  // Octaves of doubling frequency and halving weight, normalised back to [0, 1].
  float Fractal(float x, float y, int octaves) const;

 private:
  float Lattice(int x, int y) const;
  std::uint32_t seed_;
};

}  // namespace assetgen
