#pragma once
#include "tools/assetgen/audio/instrument.h"

namespace assetgen::audio {

// A round electric bass: a sine for the weight and a filtered saw for the
// finger, whose filter closes after the attack, lightly saturated.
//
//   Bass bass(0.4);
//   auto note = bass.Render(40, 0.9, 0.8, noise);
class Bass : public Instrument {
 public:
  // growl in [0, 1]: how much of the saw is heard.
  explicit Bass(double growl);

  std::vector<float> Render(int pitch, double seconds, double velocity,
                            Noise& noise) const override;

 private:
  double growl;
};

}  // namespace assetgen::audio
