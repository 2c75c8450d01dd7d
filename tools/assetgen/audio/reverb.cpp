/*
 * Adds reverb to a stereo pair one sample at a time: Process feeds the same mono input to both
 * sides, then mixes their outputs by width. The echoes live in ring buffers that carry over
 * between calls, so samples must arrive in order and one Reverb serves one stream.
 */
#include "tools/assetgen/audio/reverb.h"

namespace assetgen::audio {
namespace {

// Mutually prime delays (in samples at 44.1 kHz) keep the echoes from lining up.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassDelays[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr double kInputGain = 0.015;

}  // namespace

// Feedback runs from 0.7 at size 0 to 0.98 at size 1; at 1 or more the combs would not die away.
// The two gains add up to 1: width 0 gives 0.5 and 0.5, width 1 gives 1 and 0.
Reverb::Reverb(double size, double damping, double width)
    : feedback(static_cast<float>(0.7 + 0.28 * size)),
      damp(static_cast<float>(0.4 * damping)),
      direct_gain(width / 2 + 0.5),
      cross_gain((1 - width) / 2) {
  for (int s = 0; s < 2; ++s) {
    for (int delay : kCombDelays)
      sides[s].combs.push_back({std::vector<float>(delay + s * kStereoSpread, 0.0f)});
    for (int delay : kAllpassDelays)
      sides[s].allpasses.push_back({std::vector<float>(delay + s * kStereoSpread, 0.0f)});
  }
}

double Reverb::ProcessSide(Side& side, double input) const {
  float in = static_cast<float>(input * kInputGain);
  float out = 0;
  for (Comb& comb : side.combs) {
    float delayed = comb.buffer[comb.index];
    // A one-pole lowpass inside the loop, so highs fade sooner than lows as the echo goes round.
    comb.store = delayed * (1 - damp) + comb.store * damp;
    comb.buffer[comb.index] = in + comb.store * feedback;
    if (++comb.index == comb.buffer.size())
      comb.index = 0;
    out += delayed;
  }
  for (Allpass& allpass : side.allpasses) {
    float delayed = allpass.buffer[allpass.index];
    allpass.buffer[allpass.index] = out + delayed * 0.5f;
    out = delayed - out;
    if (++allpass.index == allpass.buffer.size())
      allpass.index = 0;
  }
  return out;
}

void Reverb::Process(double input, double& left, double& right) {
  double wet_left = ProcessSide(sides[0], input);
  double wet_right = ProcessSide(sides[1], input);
  left += wet_left * direct_gain + wet_right * cross_gain;
  right += wet_right * direct_gain + wet_left * cross_gain;
}

}  // namespace assetgen::audio
