#include "tools/assetgen/audio/effects.h"
#include "tools/assetgen/audio/impact.h"
#include "tools/assetgen/audio/mastering.h"

namespace assetgen::audio {
namespace {

constexpr double kClickPeak = 0.45;

}  // namespace

// Three typing clicks, one per voice of the text: a soft typewriter key for
// the story and the matches, a falling electronic blip for the ball machine's
// practice and a hollow wooden tock for the tree people.
std::vector<SoundFile> TypingSounds() {
  Impact key(0.06, 61);
  key.Burst(0, Biquad(Biquad::Type::kBandPass, 4200, 0.9), 1.0, 0.003)
      .Tone(0, 1250, 0.35, 0.007, 1.1, 0.002)
      .Tone(0.001, 330, 0.3, 0.011)
      .Burst(0.004, Biquad(Biquad::Type::kBandPass, 1400, 2), 0.25, 0.006);

  Impact blip(0.08, 62);
  blip.Tone(0, 620, 0.8, 0.016, 2.8, 0.008)
      .Tone(0, 1860, 0.22, 0.01, 2.8, 0.008)
      .Burst(0, Biquad(Biquad::Type::kHighPass, 5000, 0.7), 0.3, 0.001);

  Impact tock(0.11, 63);
  tock.Tone(0, 760, 0.8, 0.02, 1.04, 0.003)
      .Tone(0, 760 * 2.71, 0.3, 0.007)
      .Tone(0, 760 * 4.1, 0.12, 0.004)
      .Burst(0, Biquad(Biquad::Type::kBandPass, 1100, 1.5), 0.35, 0.012, 0.002);

  std::vector<SoundFile> files;
  files.push_back({"type2.wav", FinishMono(key.Samples(), kClickPeak)});
  files.push_back({"weird4.wav", FinishMono(blip.Samples(), kClickPeak)});
  files.push_back({"weird3.wav", FinishMono(tock.Samples(), kClickPeak)});
  return files;
}

}  // namespace assetgen::audio
