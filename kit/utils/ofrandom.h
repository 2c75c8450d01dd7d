#pragma once
// The kit's one random generator (a Mersenne Twister), seeded by ofSeedRandom. Seeding also
// re-seeds the noise, so one seed reproduces a whole run.
//
//   ofSeedRandom(7);
//   float speed = ofRandom(0.8f, 1.2f);   // [0.8, 1.2)
//   float jitter = ofRandomf();           // [-1, 1]
//   if (ofRandomuf() < 0.1f) { ... }      // [0, 1)

// [0, max) for max > 0 (max itself only when max <= 0 gives an empty range).
float ofRandom(float max);
// [min, max) whichever way round the bounds are given; min when they are equal.
float ofRandom(float min, float max);
// [-1, 1].
float ofRandomf();
// [0, 1).
float ofRandomuf();

void ofSeedRandom(unsigned seed);
// Seeds from the system's entropy source.
void ofSeedRandom();
