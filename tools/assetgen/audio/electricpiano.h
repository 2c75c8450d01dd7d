#pragma once
#include "tools/assetgen/audio/instrument.h"

namespace assetgen::audio {

// A soft tine piano from two-operator FM: the modulation (the bark of the
// tine) is strongest at the strike and fades, leaving a round sine that
// decays while the key is held and stops shortly after it is let go.
//
//   ElectricPiano keys(1.5);
//   auto chord_tone = keys.Render(64, 2.0, 0.6, noise);
class ElectricPiano : public Instrument {
 public:
  // bark: modulation index at full velocity (0 is a pure sine).
  explicit ElectricPiano(double bark);

  std::vector<float> Render(int pitch, double seconds, double velocity,
                            Noise& noise) const override;

 private:
  double bark;
};

}  // namespace assetgen::audio
