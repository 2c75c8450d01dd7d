#pragma once

namespace assetgen::audio {

// A second-order filter (the usual cookbook shapes), transposed direct form II.
// Set() may be called while running: the state is kept, so a sweeping cutoff
// or a changing vowel glides without clicks.
//
//   Biquad formant(Biquad::Type::kBandPass, 730, 8);
//   double y = formant.Process(x);
class Biquad {
 public:
  enum class Type { kLowPass, kHighPass, kBandPass };

  Biquad(Type type, double frequency, double q);

  void Set(Type type, double frequency, double q);
  double Process(double x);

 private:
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;
};

}  // namespace assetgen::audio
