#pragma once
#include <vector>

namespace assetgen::audio {

class Noise;

// Something that plays notes: renders one note, mono, from its attack to the
// end of its ringing. `seconds` is how long the key is held; plucked and
// struck instruments may ring past it. `noise` supplies any randomness (a
// pluck's excitation, a voice's vowel) so a seeded part renders the same way
// every time.
class Instrument {
 public:
  virtual ~Instrument() = default;
  virtual std::vector<float> Render(int pitch, double seconds, double velocity,
                                    Noise& noise) const = 0;
};

}  // namespace assetgen::audio
