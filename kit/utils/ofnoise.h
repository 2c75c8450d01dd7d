#pragma once
// Smooth gradient noise of one to four variables: continuous, with features about one unit
// apart, the same values for the same seed.
//
//   float wander = ofSignedNoise(t);           // [-1, 1]
//   float speed = max * (1 - ofNoise(t));      // [0, max]
//   float cloud = ofNoise(x * 0.01f, y * 0.01f, t);

// [0, 1].
float ofNoise(float x);
float ofNoise(float x, float y);
float ofNoise(float x, float y, float z);
float ofNoise(float x, float y, float z, float w);
// [-1, 1].
float ofSignedNoise(float x);
float ofSignedNoise(float x, float y);
float ofSignedNoise(float x, float y, float z);
float ofSignedNoise(float x, float y, float z, float w);

// Rebuilds the noise's permutation from seed (ofSeedRandom calls it too).
void ofSeedNoise(unsigned seed);
