/*
 * Scales raw engine values into ranges. Each call uses up one engine value, so adding or
 * reordering calls changes what later ones return.
 */
#include "tools/assetgen/random.h"

namespace assetgen {

Random::Random(std::uint32_t seed) : engine_(seed) {}

float Random::Uniform() {
  // The 24 bits kept fit a float exactly, so the result can't round up to 1.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float low, float high) {
  return low + (high - low) * Uniform();
}

float Random::Signed() {
  return Range(-1, 1);
}

int Random::Below(int count) {
  return static_cast<int>(engine_() % static_cast<std::uint32_t>(count));
}

}  // namespace assetgen
