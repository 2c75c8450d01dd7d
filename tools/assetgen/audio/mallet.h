#pragma once
#include <vector>

#include "tools/assetgen/audio/instrument.h"

namespace assetgen::audio {

// A struck bar or tine: a few sine partials at fixed ratios, each with its own
// decay, plus a short knock of filtered noise where the mallet lands. Bars
// ring out whatever the note's length; higher ones ring shorter, as real bars do.
//
//   Mallet marimba = Mallet::Marimba();
//   auto note = marimba.Render(69, 0.25, 0.7, noise);
class Mallet : public Instrument {
 public:
  struct Partial {
    double ratio;
    double level;
    double decay;  // time constant in seconds at A4; scaled by pitch
  };

  // knock: level of the strike noise; tremolo: depth of a 5 Hz shimmer.
  Mallet(std::vector<Partial> partials, double knock, double tremolo);

  static Mallet Marimba();
  static Mallet Kalimba();
  static Mallet MusicBox();
  static Mallet Vibraphone();

  std::vector<float> Render(int pitch, double seconds, double velocity,
                            Noise& noise) const override;

 private:
  std::vector<Partial> partials;
  double knock;
  double tremolo;
};

}  // namespace assetgen::audio
