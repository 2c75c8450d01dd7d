#include <cmath>

#include "tools/assetgen/audio/effects.h"
#include "tools/assetgen/audio/impact.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {

// The first match types a letter every frame, sixty a second. Clicks this short end before
// the next one starts even when played a fifth slower, and with a soft rise and a low
// peak the run of them blurs into a purr instead of buzzing.
constexpr double kClickSeconds = 0.012;
constexpr double kClickRise = 0.0015;
constexpr double kClickPeak = 0.28;

// A sound whose first kClickRise seconds are faded in on a raised cosine.
std::vector<float> Soften(std::vector<float> sound) {
  const auto frames = static_cast<std::size_t>(kClickRise * kSampleRate);
  for (std::size_t i = 0; i < frames && i < sound.size(); ++i)
    sound[i] = static_cast<float>(sound[i] * 0.5 * (1 - std::cos(M_PI * i / frames)));
  return sound;
}

}  // namespace

// Three typing clicks, one per voice of the text: a soft typewriter key for
// the story and the matches, a falling electronic blip for the ball machine's
// practice and a hollow wooden tock for the tree people.
std::vector<SoundFile> TypingSounds() {
  Impact key(kClickSeconds, 61);
  key.Tone(0, 1150, 0.7, 0.006)
      .Tone(0, 2400, 0.15, 0.003)
      .Tone(0, 310, 0.3, 0.008)
      .Burst(0, Biquad(Biquad::Type::kBandPass, 3000, 0.8), 0.25, 0.002, 0.001);

  Impact blip(kClickSeconds, 62);
  blip.Tone(0, 620, 0.8, 0.008, 2.0, 0.004).Tone(0, 1240, 0.2, 0.004, 2.0, 0.004);

  Impact tock(kClickSeconds, 63);
  tock.Tone(0, 760, 0.8, 0.008, 1.04, 0.003)
      .Tone(0, 760 * 2.71, 0.25, 0.004)
      .Burst(0, Biquad(Biquad::Type::kBandPass, 1100, 1.5), 0.25, 0.004, 0.001);

  std::vector<SoundFile> files;
  files.push_back({"type2.wav", FinishMono(Soften(key.Samples()), kClickPeak)});
  files.push_back({"weird4.wav", FinishMono(Soften(blip.Samples()), kClickPeak)});
  files.push_back({"weird3.wav", FinishMono(Soften(tock.Samples()), kClickPeak)});
  return files;
}

}  // namespace assetgen::audio
