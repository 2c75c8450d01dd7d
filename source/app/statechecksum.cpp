/*
 * Folds the state of play into one hash. The order is fixed: generator, slot, then balls, racket
 * and opponent if there is a rally. Vectors are split into floats and floats into their bits, so
 * everything ends in the word overload.
 */
#include "app/statechecksum.h"

#include <cstring>

#include "scene/rallystate.h"
#include "scene/scene.h"

unsigned long long StateChecksum::Of(unsigned slot, const Scene* scene) {
  StateChecksum sum;
  // A copy of the generator: reading the summary leaves the game's draws alone.
  ofRandomState generator = ofRandomGetState();
  sum.Add(std::uint32_t(generator.engine()));
  sum.Add(std::uint32_t(slot));
  const RallyState* rally = scene != nullptr ? scene->GetRallyState() : nullptr;
  if (rally != nullptr) {
    for (const RallyState::BallSighting& ball : rally->Balls()) {
      sum.Add(ball.position);
      sum.Add(ball.velocity);
    }
    sum.Add(rally->RacketPosition());
    sum.Add(rally->OpponentPosition());
  }
  return sum.hash;
}

void StateChecksum::Add(std::uint32_t word) {
  for (int byte = 0; byte < 4; ++byte) {
    // Shifting takes the low byte first on any machine: 0x01020304 feeds 04, 03, 02, 01.
    hash ^= (word >> (8 * byte)) & 0xff;
    hash *= 1099511628211ull;
  }
}

void StateChecksum::Add(float value) {
  std::uint32_t bits = 0;
  // Exact bits count, so 0 and -0 hash differently.
  std::memcpy(&bits, &value, sizeof bits);
  Add(bits);
}

void StateChecksum::Add(ofVec2f value) {
  Add(value.x);
  Add(value.y);
}
