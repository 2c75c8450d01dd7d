#include "tools/assetgen/audio/noise.h"

namespace assetgen::audio {

// The seed is scrambled (splitmix64) so that neighbouring seeds give unrelated streams.
Noise::Noise(std::uint64_t seed) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  state = (z ^ (z >> 31)) | 1;
}

double Noise::Uniform() {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return ((state * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::Next() {
  return 2 * Uniform() - 1;
}

double Noise::Range(double low, double high) {
  return low + (high - low) * Uniform();
}

}  // namespace assetgen::audio
