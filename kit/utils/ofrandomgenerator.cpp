/*
 * Turns raw 32-bit engine outputs into floats by fixed arithmetic; each draw advances the engine
 * one step, so the number and order of draws decide all later values.
 */
#include "kit/utils/ofrandomgenerator.h"

#include <algorithm>
#include <cmath>

ofRandomGenerator::ofRandomGenerator(unsigned seed) : engine(seed) {}

void ofRandomGenerator::seed(unsigned seed) {
  engine.seed(seed);
}

float ofRandomGenerator::random(float min, float max) {
  const float low = std::min(min, max);
  const float high = std::max(min, max);
  float value = low + (high - low) * randomuf();
  // Rounding to float can land exactly on high, so the result steps to the nearest float below.
  if (value >= high && high > low) {
    value = std::nextafter(high, low);
  }
  return value;
}

float ofRandomGenerator::randomf() {
  return static_cast<float>(engine() / 4294967295.0 * 2.0 - 1.0);
}

float ofRandomGenerator::randomuf() {
  // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
  return static_cast<float>(engine() >> 8) * 0x1p-24f;
}

ofRandomState ofRandomGenerator::getState() const {
  return {engine};
}

void ofRandomGenerator::setState(const ofRandomState& state) {
  engine = state.engine;
}
