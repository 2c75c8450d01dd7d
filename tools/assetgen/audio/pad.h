#pragma once
#include "tools/assetgen/audio/instrument.h"
#include "tools/assetgen/audio/oscillator.h"

namespace assetgen::audio {

// A slow, warm chord voice: three slightly detuned oscillators through a
// lowpass that breathes a little, fading in and out.
//
//   Pad strings(Waveform::kSaw, 1400, 0.8, 1.5);
//   auto tone = strings.Render(57, 4.0, 0.5, noise);
class Pad : public Instrument {
 public:
  Pad(Waveform waveform, double cutoff, double attack, double release);

  std::vector<float> Render(int pitch, double seconds, double velocity,
                            Noise& noise) const override;

 private:
  Waveform waveform;
  double cutoff;
  double attack;
  double release;
};

}  // namespace assetgen::audio
