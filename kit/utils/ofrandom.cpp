/*
 * Holds two separate generators, one for the game and one for drawing, so that numbers drawn for
 * one leave the other's sequence where it was. Saved and restored state covers the game generator
 * alone.
 */
#include "kit/utils/ofrandom.h"

#include <random>

#include "kit/utils/ofnoise.h"

namespace {

// The drawing generator's seed is derived from the game's, so the two sequences differ.
unsigned DrawingSeed(unsigned seed) {
  // Flipping every bit can never give the same seed back.
  return ~seed;
}

ofRandomGenerator& game() {
  static ofRandomGenerator generator(std::mt19937::default_seed);
  return generator;
}

ofRandomGenerator& drawing() {
  static ofRandomGenerator generator(DrawingSeed(std::mt19937::default_seed));
  return generator;
}

}  // namespace

float ofRandom(float max) {
  return ofRandom(0, max);
}

float ofRandom(float min, float max) {
  return game().random(min, max);
}

float ofRandomf() {
  return game().randomf();
}

float ofRandomuf() {
  return game().randomuf();
}

// Restarts both generators and the noise table, so one seed fixes all three.
void ofSeedRandom(unsigned seed) {
  game().seed(seed);
  drawing().seed(DrawingSeed(seed));
  ofSeedNoise(seed);
}

ofRandomState ofRandomGetState() {
  return game().getState();
}

void ofRandomSetState(const ofRandomState& state) {
  game().setState(state);
}

ofRandomGenerator& ofDrawingRandom() {
  return drawing();
}
