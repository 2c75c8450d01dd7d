#pragma once
// A seedable Mersenne Twister with the kit's draws, written out rather than taken from
// <random>'s distributions, whose mappings differ between standard libraries: a seed gives the
// same values everywhere. The kit keeps two of them (see ofrandom.h): the game's and the one
// drawing takes its randomness from.
//
//   ofRandomGenerator shake(7);
//   float dx = shake.randomf();              // [-1, 1]
//   float pitch = shake.random(0.8f, 1.2f);  // [0.8, 1.2)
//   ofRandomState kept = shake.getState();
//   shake.randomuf();                        // [0, 1)
//   shake.setState(kept);                    // the next draws are as if none were made

#include <random>

// A generator's whole state, to set aside and put back.
struct ofRandomState {
  std::mt19937 engine;
};

class ofRandomGenerator {
 public:
  explicit ofRandomGenerator(unsigned seed = std::mt19937::default_seed);

  void seed(unsigned seed);
  // [min, max) whichever way round the bounds are given; min when they are equal.
  float random(float min, float max);
  // [-1, 1].
  float randomf();
  // [0, 1).
  float randomuf();

  ofRandomState getState() const;
  void setState(const ofRandomState& state);

 private:
  std::mt19937 engine;
};
