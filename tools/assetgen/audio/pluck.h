#pragma once
#include "tools/assetgen/audio/instrument.h"

namespace assetgen::audio {

// A plucked string (Karplus-Strong): the string's starting shape circulating
// in a tuned delay line that loses a little brightness on every pass. Soft and
// nylon-like when dark, harp-like when bright. Notes ring out whatever their
// length, as an open string does.
//
//   Pluck guitar(0.5, 2.5);
//   auto note = guitar.Render(57, 0.5, 0.8, noise);
class Pluck : public Instrument {
 public:
  // brightness in [0, 1]; ring: seconds to fall by 60 dB.
  Pluck(double brightness, double ring);

  std::vector<float> Render(int pitch, double seconds, double velocity,
                            Noise& noise) const override;

 private:
  double brightness;
  double ring;
};

}  // namespace assetgen::audio
