/*
 * Computes gradient noise from one permutation table shared by the whole process. The public
 * overloads pack their coordinates into an array for gradientNoise, which finds the lattice cell
 * around the point, hashes its corners to gradients and blends what they contribute; ofNoise then
 * maps that signed result to [0, 1]. ofSeedNoise replaces the table in place without a lock, so it
 * must not overlap with noise calls on other threads.
 */
#include "kit/utils/ofnoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

// Improved Perlin noise: a pseudo-random unit gradient at every lattice point, blended with
// the quintic fade so the result is smooth to the second derivative.
struct Permutation {
  std::array<std::uint8_t, 512> p;
};

Permutation build(unsigned seed) {
  Permutation table;
  for (int i = 0; i < 256; ++i) {
    table.p[i] = static_cast<std::uint8_t>(i);
  }
  // A hand-written Fisher-Yates rather than std::shuffle, whose order is library-specific.
  std::mt19937 engine(seed);
  for (int i = 255; i > 0; --i) {
    std::swap(table.p[i], table.p[engine() % (i + 1)]);
  }
  // The second half repeats the first, so hash plus cell, at most 255 + 255 = 510, indexes the
  // table without another wrap.
  std::copy(table.p.begin(), table.p.begin() + 256, table.p.begin() + 256);
  return table;
}

Permutation& permutation() {
  // Built on first use from the engine's default seed, so noise is repeatable even before
  // ofSeedNoise is called.
  static Permutation table = build(std::mt19937::default_seed);
  return table;
}

constexpr float kHalf = 0.70710678f;
constexpr float kThird = 0.57735027f;

const float kGradients1[16][1] = {
    {1 / 8.f},  {2 / 8.f},  {3 / 8.f},  {4 / 8.f},  {5 / 8.f},  {6 / 8.f},  {7 / 8.f},  {1},
    {-1 / 8.f}, {-2 / 8.f}, {-3 / 8.f}, {-4 / 8.f}, {-5 / 8.f}, {-6 / 8.f}, {-7 / 8.f}, {-1}};
const float kGradients2[8][2] = {{1, 0},          {-1, 0},         {0, 1},
                                 {0, -1},         {kHalf, kHalf},  {-kHalf, kHalf},
                                 {kHalf, -kHalf}, {-kHalf, -kHalf}};
const float kGradients3[12][3] = {{kHalf, kHalf, 0},   {-kHalf, kHalf, 0},  {kHalf, -kHalf, 0},
                                  {-kHalf, -kHalf, 0}, {kHalf, 0, kHalf},   {-kHalf, 0, kHalf},
                                  {kHalf, 0, -kHalf},  {-kHalf, 0, -kHalf}, {0, kHalf, kHalf},
                                  {0, -kHalf, kHalf},  {0, kHalf, -kHalf},  {0, -kHalf, -kHalf}};

// The 32 vectors with one zero and three components of +-1, scaled to unit length.
constexpr std::array<std::array<float, 4>, 32> makeGradients4() {
  std::array<std::array<float, 4>, 32> g{};
  int n = 0;
  for (int zero = 0; zero < 4; ++zero) {
    for (int signs = 0; signs < 8; ++signs) {
      int bit = 0;
      for (int d = 0; d < 4; ++d) {
        // bit advances only on the nonzero axes, so the three bits of signs cover exactly those:
        // zero = 1 and signs = 5 give (-kThird, 0, kThird, -kThird).
        g[n][d] = d == zero ? 0.f : ((signs >> bit++) & 1 ? -kThird : kThird);
      }
      ++n;
    }
  }
  return g;
}

constexpr std::array<std::array<float, 4>, 32> kGradients4 = makeGradients4();

const float* gradient(int dims, int hash) {
  switch (dims) {
    case 1:
      return kGradients1[hash & 15];
    case 2:
      return kGradients2[hash & 7];
    case 3:
      // Twelve is no power of two, so a remainder stands in for the mask; the first four gradients
      // answer to 22 of the 256 hashes, the others to 21.
      return kGradients3[hash % 12];
    default:
      return kGradients4[hash & 31].data();
  }
}

double fade(double t) {
  // Runs from 0 at t = 0 to 1 at t = 1; at 0.5 it is 0.125 * (0.5 * (3 - 15) + 10) = 0.5.
  return t * t * t * (t * (t * 6 - 15) + 10);
}

template <int N>
float gradientNoise(const float (&position)[N]) {
  const Permutation& table = permutation();
  int cell[N];
  double offset[N];
  double weight[N];
  for (int d = 0; d < N; ++d) {
    double floor = std::floor(static_cast<double>(position[d]));
    // The mask wraps negative cells too: a floor of -1 becomes 255. The pattern therefore repeats
    // every 256 units along each axis.
    cell[d] = static_cast<int>(static_cast<long long>(floor) & 255);
    offset[d] = position[d] - floor;
    weight[d] = fade(offset[d]);
  }
  double sum = 0;
  // Bit d of corner picks the low or high side on axis d: with N = 2, corner 2 is low in x and
  // high in y, weighted (1 - weight[0]) * weight[1].
  for (int corner = 0; corner < (1 << N); ++corner) {
    int hash = 0;
    double blend = 1;
    double dot = 0;
    for (int d = 0; d < N; ++d) {
      int bit = (corner >> d) & 1;
      hash = table.p[hash + ((cell[d] + bit) & 255)];
      blend *= bit ? weight[d] : 1 - weight[d];
    }
    const float* g = gradient(N, hash);
    for (int d = 0; d < N; ++d) {
      // The distance is measured from this corner. On a lattice point the only corner with any
      // weight is at distance zero, so the noise there is 0.
      dot += g[d] * (offset[d] - ((corner >> d) & 1));
    }
    sum += blend * dot;
  }
  // Unit gradients keep the raw value within sqrt(N)/2 of zero.
  double scaled = sum * 2 / std::sqrt(static_cast<double>(N));
  return static_cast<float>(std::clamp(scaled, -1.0, 1.0));
}

float unsign(float v) {
  return v * 0.5f + 0.5f;
}

}  // namespace

float ofSignedNoise(float x) {
  return gradientNoise<1>({x});
}
float ofSignedNoise(float x, float y) {
  return gradientNoise<2>({x, y});
}
float ofSignedNoise(float x, float y, float z) {
  return gradientNoise<3>({x, y, z});
}
float ofSignedNoise(float x, float y, float z, float w) {
  return gradientNoise<4>({x, y, z, w});
}

float ofNoise(float x) {
  return unsign(ofSignedNoise(x));
}
float ofNoise(float x, float y) {
  return unsign(ofSignedNoise(x, y));
}
float ofNoise(float x, float y, float z) {
  return unsign(ofSignedNoise(x, y, z));
}
float ofNoise(float x, float y, float z, float w) {
  return unsign(ofSignedNoise(x, y, z, w));
}

void ofSeedNoise(unsigned seed) {
  permutation() = build(seed);
}
