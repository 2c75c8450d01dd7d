#pragma once

namespace assetgen::audio {

// The gentlest filter: 6 dB per octave. Used to darken noise and strings and
// to take the rumble out of effects.
//
//   OnePole warmth(OnePole::Type::kLowPass, 3000);
//   double y = warmth.Process(x);
class OnePole {
 public:
  enum class Type { kLowPass, kHighPass };

  OnePole(Type type, double cutoff);

  void SetCutoff(double cutoff);
  double Process(double x);

 private:
  Type type;
  double coefficient = 0;
  double state = 0;
};

}  // namespace assetgen::audio
