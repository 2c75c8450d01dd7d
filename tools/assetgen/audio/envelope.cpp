/*
 * Steps a level through a linear rise to 1 and an exponential approach to sustain, where it stays
 * until Release starts an exponential fall towards zero.
 */
#include "tools/assetgen/audio/envelope.h"

#include <cmath>

#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {

double Coefficient(double time_constant) {
  // A zero time constant gives 0, so the level reaches its target in one step.
  return time_constant <= 0 ? 0 : std::exp(-1.0 / (time_constant * kSampleRate));
}

}  // namespace

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_step(attack <= 0 ? 1 : 1.0 / (attack * kSampleRate)),
      decay_coefficient(Coefficient(decay)),
      sustain(sustain),
      release_coefficient(Coefficient(release)) {}

double Envelope::Next() {
  switch (stage) {
    case Stage::kAttack:
      value += attack_step;
      if (value >= 1) {
        value = 1;
        stage = Stage::kDecay;
      }
      break;
    case Stage::kDecay:
      value = sustain + (value - sustain) * decay_coefficient;
      break;
    case Stage::kRelease:
      value *= release_coefficient;
      break;
  }
  return value;
}

void Envelope::Release() {
  // The value is kept, so a note let go mid-attack fades from where it was, without a jump.
  stage = Stage::kRelease;
}

}  // namespace assetgen::audio
