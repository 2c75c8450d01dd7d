/*
 * Hashes grid corners into repeatable values and blends between them, so no table is stored and
 * the same seed and position give the same result.
 */
#include "tools/assetgen/valuenoise.h"

#include <cmath>

namespace assetgen {

ValueNoise::ValueNoise(std::uint32_t seed) : seed_(seed * 0x9E3779B9u + 0x85EBCA6Bu) {}

float ValueNoise::Lattice(int x, int y) const {
  // Unsigned arithmetic wraps on overflow, so negative coordinates hash without trouble.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x27D4EB2Du ^
                    static_cast<std::uint32_t>(y) * 0x165667B1u ^ seed_;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float ValueNoise::At(float x, float y) const {
  // floor, not a plain cast, keeps negative positions continuous: -0.3 falls in cell -1 with
  // fraction 0.7.
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  // The curve is flat at 0 and 1, so no crease shows where cells meet.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
  float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

float ValueNoise::Fractal(float x, float y, int octaves) const {
  float sum = 0, weight = 1, total = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    // Each octave is shifted so lattice points of different octaves never line up.
    sum += At(x + octave * 17.31f, y - octave * 9.73f) * weight;
    total += weight;
    weight *= 0.5f;
    x *= 2;
    y *= 2;
  }
  // octaves must be at least 1, or this divides zero by zero; three octaves give a total of 1.75.
  return sum / total;
}

}  // namespace assetgen
