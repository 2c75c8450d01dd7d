#pragma once
#include "tools/assetgen/audio/instrument.h"
#include "tools/assetgen/audio/oscillator.h"

namespace assetgen::audio {

// A small subtractive synth voice for arpeggios and leads: two detuned
// oscillators through a resonant lowpass whose cutoff jumps up at the attack
// and falls back.
//
//   Synth arp({Waveform::kSquare, 3.0, 6.0, 0.15, 0.25, 0.3, 0.1});
//   auto note = arp.Render(64, 0.25, 0.8, noise);
class Synth : public Instrument {
 public:
  struct Settings {
    Waveform waveform;
    double cutoff;      // base cutoff as a multiple of the note's frequency
    double sweep;       // extra cutoff multiple at the attack
    double sweep_time;  // time constant of the sweep, seconds
    double decay;       // amplitude decay time constant, seconds
    double sustain;     // level held while the key is down
    double release;     // release time constant, seconds
  };

  explicit Synth(Settings settings);

  std::vector<float> Render(int pitch, double seconds, double velocity,
                            Noise& noise) const override;

 private:
  Settings settings;
};

}  // namespace assetgen::audio
