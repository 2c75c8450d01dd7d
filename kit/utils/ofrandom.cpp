#include "kit/utils/ofrandom.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "kit/utils/ofnoise.h"

namespace {

std::mt19937& generator() {
  static std::mt19937 engine(std::mt19937::default_seed);
  return engine;
}

// The distributions are written out here rather than taken from <random>, whose mappings
// differ between standard libraries: a seed must give the same game everywhere.
float uniformHalfOpen() { return static_cast<float>(generator()() >> 8) * 0x1p-24f; }

}  // namespace

float ofRandom(float max) { return ofRandom(0, max); }

float ofRandom(float min, float max) {
  float low = std::min(min, max);
  float high = std::max(min, max);
  float value = low + (high - low) * uniformHalfOpen();
  if (value >= high && high > low) {
    value = std::nextafter(high, low);
  }
  return value;
}

float ofRandomf() {
  return static_cast<float>(generator()() / 4294967295.0 * 2.0 - 1.0);
}

float ofRandomuf() { return uniformHalfOpen(); }

void ofSeedRandom(unsigned seed) {
  generator().seed(seed);
  ofSeedNoise(seed);
}

void ofSeedRandom() { ofSeedRandom(std::random_device{}()); }

ofRandomState ofRandomGetState() { return {generator()}; }

void ofRandomSetState(const ofRandomState& state) { generator() = state.engine; }
