#pragma once
#include "tools/assetgen/audio/instrument.h"

namespace assetgen::audio {

// A breathy wooden flute: a nearly pure tone that scoops up into pitch, a puff
// of air at the start, breath noise around the second harmonic and a vibrato
// that only arrives on longer notes.
//
//   Flute flute(0.3);
//   auto note = flute.Render(74, 1.5, 0.7, noise);
class Flute : public Instrument {
 public:
  // breath in [0, 1]: how airy the tone is.
  explicit Flute(double breath);

  std::vector<float> Render(int pitch, double seconds, double velocity,
                            Noise& noise) const override;

 private:
  double breath;
};

}  // namespace assetgen::audio
