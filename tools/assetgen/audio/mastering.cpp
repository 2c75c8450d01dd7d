#include "tools/assetgen/audio/mastering.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio/reverb.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {

// The peak of several layers played together, layer i at shares[i].
double MixPeak(const std::vector<SoundFile>& layers, const std::vector<double>& shares) {
  double peak = 0;
  const Track& first = layers.front().track;
  for (int c = 0; c < first.Channels(); ++c) {
    for (std::size_t i = 0; i < first.Frames(); ++i) {
      double sum = 0;
      for (std::size_t layer = 0; layer < layers.size() && layer < shares.size(); ++layer)
        sum += shares[layer] * layers[layer].track.Channel(c)[i];
      peak = std::max(peak, std::fabs(sum));
    }
  }
  return peak;
}

}  // namespace

void Balance(std::vector<SoundFile>& layers, const std::vector<double>& rms_db) {
  for (std::size_t layer = 0; layer < layers.size() && layer < rms_db.size(); ++layer) {
    const Track& track = layers[layer].track;
    double sum = 0;
    for (int c = 0; c < track.Channels(); ++c)
      for (float sample : track.Channel(c))
        sum += static_cast<double>(sample) * sample;
    double rms = std::sqrt(sum / (static_cast<double>(track.Frames()) * track.Channels()));
    if (rms > 0)
      layers[layer].track.Scale(std::pow(10.0, rms_db[layer] / 20) / rms);
  }
}

void FitMixes(std::vector<SoundFile>& layers, const std::vector<std::vector<double>>& mixes,
              double peak) {
  double loudest = 0;
  for (const std::vector<double>& shares : mixes)
    loudest = std::max(loudest, MixPeak(layers, shares));
  if (loudest <= 0)
    return;
  for (SoundFile& layer : layers)
    layer.track.Scale(peak / loudest);
}

void Normalize(Track& track, double peak) {
  double loudest = track.Peak();
  if (loudest > 0)
    track.Scale(peak / loudest);
}

Track FinishMono(const std::vector<float>& sound, double peak) {
  Track track(1, sound.size());
  track.AddSound(sound, 0, 1, 0);
  track.RemoveDc();
  Normalize(track, peak);
  return track;
}

Track InRoom(const std::vector<float>& sound, double wet, double tail) {
  constexpr double kFadeOut = 0.3;
  std::size_t frames = sound.size() + static_cast<std::size_t>(tail * kSampleRate);
  Track track(2, frames);
  track.AddSound(sound, 0, 1, 0);
  Reverb room(0.7, 0.5, 1.0);
  std::size_t fade = std::min(frames, static_cast<std::size_t>(kFadeOut * kSampleRate));
  for (std::size_t i = 0; i < frames; ++i) {
    double l = track.Channel(0)[i], r = track.Channel(1)[i];
    room.Process(i < sound.size() ? sound[i] * wet : 0.0, l, r);
    double edge = i + fade >= frames ? static_cast<double>(frames - 1 - i) / fade : 1.0;
    track.Channel(0)[i] = static_cast<float>(l * edge);
    track.Channel(1)[i] = static_cast<float>(r * edge);
  }
  track.RemoveDc();
  return track;
}

}  // namespace assetgen::audio
