/*
 * Does the arithmetic on rendered audio: mono sounds are added into per-channel float buffers,
 * which can then be folded into a loop, scaled, centred on zero and measured. Nothing here limits
 * the samples, so overlapping sounds may pass 1.0.
 */
#include "tools/assetgen/audio/track.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

Track::Track(int channels, std::size_t frames)
    : samples(channels, std::vector<float>(frames, 0.0f)) {}

void Track::AddSound(const std::vector<float>& sound, std::size_t start, double gain, double pan) {
  // Leaving early also keeps the unsigned Frames() - start below from wrapping round.
  if (start >= Frames())
    return;
  std::size_t count = std::min(sound.size(), Frames() - start);
  // Pan becomes an angle from 0 to pi/2, so the squared gains add up to gain squared: at gain 1,
  // pan -1 gives (1, 0) and pan 0 about 0.71 each.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
  double gains[2] = {gain * std::cos(angle), gain * std::sin(angle)};
  if (Channels() == 1)
    gains[0] = gain;
  for (int c = 0; c < Channels(); ++c) {
    float* out = samples[c].data() + start;
    for (std::size_t i = 0; i < count; ++i)
      out[i] += static_cast<float>(sound[i] * gains[c]);
  }
}

void Track::Scale(double gain) {
  for (auto& channel : samples)
    for (float& sample : channel)
      sample = static_cast<float>(sample * gain);
}

void Track::Fold(std::size_t loop_frames) {
  for (auto& channel : samples) {
    // The modulo lets a tail longer than the loop wrap more than once: with a loop of 100, frame
    // 250 lands on 50.
    for (std::size_t i = loop_frames; i < channel.size(); ++i)
      channel[i % loop_frames] += channel[i];
    channel.resize(loop_frames);
  }
}

void Track::RemoveDc() {
  for (auto& channel : samples) {
    double sum = 0;
    for (float sample : channel)
      sum += sample;
    double mean = sum / static_cast<double>(channel.size());
    for (float& sample : channel)
      sample = static_cast<float>(sample - mean);
  }
}

double Track::Rms() const {
  double sum = 0;
  for (const auto& channel : samples)
    for (float sample : channel)
      sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / (static_cast<double>(Frames()) * Channels()));
}

double Track::Peak() const {
  double peak = 0;
  for (const auto& channel : samples)
    for (float sample : channel)
      peak = std::max(peak, static_cast<double>(std::fabs(sample)));
  return peak;
}

}  // namespace assetgen::audio
