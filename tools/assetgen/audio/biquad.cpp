/*
 * Filters one sample at a time from five coefficients and two remembered values. Set works out the
 * coefficients and leaves the remembered values alone; Process uses both and moves the remembered
 * values on by one sample.
 */
#include "tools/assetgen/audio/biquad.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {

Biquad::Biquad(Type type, double frequency, double q) {
  Set(type, frequency, q);
}

void Biquad::Set(Type type, double frequency, double q) {
  // Keep the cutoff below Nyquist so high notes with bright filters stay stable.
  double w = 2 * M_PI * std::clamp(frequency, 10.0, 0.45 * kSampleRate) / kSampleRate;
  double cosine = std::cos(w);
  // q divides here, so it must be above 0; a larger q gives a narrower band.
  double alpha = std::sin(w) / (2 * q);
  double a0 = 1 + alpha;
  double n0 = 0, n1 = 0, n2 = 0;
  switch (type) {
    case Type::kLowPass:
      // A steady input passes unchanged: the n values add up to 2 * (1 - cosine), and so do the
      // undivided feedback terms, which gives a gain of 1.
      n0 = n2 = (1 - cosine) / 2;
      n1 = 1 - cosine;
      break;
    case Type::kHighPass:
      n0 = n2 = (1 + cosine) / 2;
      n1 = -(1 + cosine);
      break;
    case Type::kBandPass:  // unit gain at the centre
      n0 = alpha;
      n2 = -alpha;
      break;
  }
  // Dividing everything by a0 here leaves Process with no division.
  b0 = n0 / a0;
  b1 = n1 / a0;
  b2 = n2 / a0;
  a1 = -2 * cosine / a0;
  a2 = (1 - alpha) / a0;
}

double Biquad::Process(double x) {
  double y = b0 * x + z1;
  // This needs the previous z2, so it must run before the next line replaces it.
  z1 = b1 * x - a1 * y + z2;
  z2 = b2 * x - a2 * y;
  return y;
}

}  // namespace assetgen::audio
