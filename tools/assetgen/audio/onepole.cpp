/*
 * Tracks a running low-pass value; the high-pass output is the input minus it.
 */
#include "tools/assetgen/audio/onepole.h"

#include <cmath>

#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {

OnePole::OnePole(Type type, double cutoff) : type(type) {
  SetCutoff(cutoff);
}

void OnePole::SetCutoff(double cutoff) {
  // A cutoff of 0 gives 0, freezing the state; higher cutoffs approach 1.
  coefficient = 1 - std::exp(-2 * M_PI * cutoff / kSampleRate);
}

double OnePole::Process(double x) {
  state += coefficient * (x - state);
  return type == Type::kLowPass ? state : x - state;
}

}  // namespace assetgen::audio
