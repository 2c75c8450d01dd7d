#pragma once
#include "tools/assetgen/audio/instrument.h"

namespace assetgen::audio {

// Quiet hand percussion for small rooms: a soft kick, a brushed snare, a rim
// click, a closed hat, a shaker and a low tom, chosen by the note's pitch
// (kick 36, rim 37, snare 38, hat 42, tom 45, shaker 70; see Score::Pitch).
//
//   DrumKit kit;
//   auto kick = kit.Render(36, 0.5, 0.9, noise);
class DrumKit : public Instrument {
 public:
  std::vector<float> Render(int pitch, double seconds, double velocity,
                            Noise& noise) const override;

 private:
  static std::vector<float> Kick(double velocity, Noise& noise);
  static std::vector<float> Snare(double velocity, Noise& noise);
  static std::vector<float> Rim(double velocity, Noise& noise);
  static std::vector<float> Hat(double velocity, Noise& noise);
  static std::vector<float> Shaker(double velocity, Noise& noise);
  static std::vector<float> Tom(double velocity, Noise& noise);
};

}  // namespace assetgen::audio
