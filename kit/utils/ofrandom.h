#pragma once
// The game's random generator, seeded by ofSeedRandom. Seeding also re-seeds the noise and the
// drawing generator, so one seed reproduces a whole run.
//
//   ofSeedRandom(7);
//   float speed = ofRandom(0.8f, 1.2f);   // [0.8, 1.2)
//   float jitter = ofRandomf();           // [-1, 1]
//   if (ofRandomuf() < 0.1f) { ... }      // [0, 1)
//
//   ofRandomState kept = ofRandomGetState();
//   ...                                   // draws for something outside play
//   ofRandomSetState(kept);               // the next draws are as if none were made
//
//   float tremble = ofDrawingRandom().randomf();   // in a draw: the game's draws stay as they were

#include "kit/utils/ofrandomgenerator.h"

// [0, max) for max > 0 (max itself only when max <= 0 gives an empty range).
float ofRandom(float max);
// [min, max) whichever way round the bounds are given; min when they are equal.
float ofRandom(float min, float max);
// [-1, 1].
float ofRandomf();
// [0, 1).
float ofRandomuf();

void ofSeedRandom(unsigned seed);

// The game generator's whole state (the noise is not drawn from it), to set aside and put back.
ofRandomState ofRandomGetState();
void ofRandomSetState(const ofRandomState& state);

// The generator for what only drawing randomises (a picture's tremble). Frames are drawn or
// skipped as the window and the run's options decide, so a draw that took from the game's
// generator would change the game; this one is seeded with it, to a sequence of its own.
ofRandomGenerator& ofDrawingRandom();
