/*
 * Mixes decaying sines and filtered noise bursts into one fixed-length buffer, each call adding to
 * what is there. Tone and Burst draw from the same seeded noise, so reordering or inserting calls
 * changes the later ones. Samples copies the buffer out with a faded end and leaves it intact, so
 * more layers can follow.
 */
#include "tools/assetgen/audio/impact.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio/oscillator.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {

constexpr double kToneAttack = 0.0004;
constexpr double kFadeOut = 0.01;

std::size_t Frame(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate);
}

}  // namespace

Impact::Impact(double seconds, std::uint64_t seed) : samples(Frame(seconds), 0.0), noise(seed) {}

Impact& Impact::Tone(double at, double frequency, double level, double decay, double bend,
                     double bend_time) {
  std::size_t start = Frame(at);
  // The inner min keeps the unsigned subtraction from wrapping: a start past the end gives length
  // 0. Otherwise the tone runs eight decay constants or to the buffer's end.
  std::size_t length = std::min(samples.size() - std::min(start, samples.size()), Frame(8 * decay));
  double phase = noise.Uniform();
  double amplitude = level;
  double step = std::exp(-1.0 / (decay * kSampleRate));
  double settle = std::exp(-1.0 / (bend_time * kSampleRate));
  // A bend of 1.3 at 180 Hz starts at 234 Hz and is down to about 200 Hz after one bend_time.
  double excess = bend - 1;
  for (std::size_t i = 0; i < length; ++i) {
    phase += frequency * (1 + excess) / kSampleRate;
    excess *= settle;
    // The phase starts at random, so this short ramp prevents a click at the onset.
    double ramp = std::min(1.0, i / (kToneAttack * kSampleRate));
    samples[start + i] += Oscillator::Sine(phase) * amplitude * ramp;
    amplitude *= step;
  }
  return *this;
}

Impact& Impact::Burst(double at, Biquad filter, double level, double decay, double attack) {
  std::size_t start = Frame(at);
  std::size_t length =
      std::min(samples.size() - std::min(start, samples.size()), Frame(attack + 8 * decay));
  double amplitude = level;
  double step = std::exp(-1.0 / (decay * kSampleRate));
  std::size_t ramp_frames = std::max<std::size_t>(1, Frame(attack));
  for (std::size_t i = 0; i < length; ++i) {
    double ramp = i < ramp_frames ? static_cast<double>(i) / ramp_frames : 1.0;
    samples[start + i] += filter.Process(noise.Next()) * amplitude * ramp;
    // The decay waits for the ramp to finish, so a slow attack still reaches the full level.
    if (i >= ramp_frames)
      amplitude *= step;
  }
  return *this;
}

std::vector<float> Impact::Samples() const {
  std::vector<float> out(samples.size());
  std::size_t fade = std::min(samples.size(), Frame(kFadeOut));
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The gain runs from (fade - 1) / fade down to exactly 0 on the last sample.
    double edge = i + fade >= out.size() ? static_cast<double>(out.size() - 1 - i) / fade : 1.0;
    out[i] = static_cast<float>(samples[i] * edge);
  }
  return out;
}

}  // namespace assetgen::audio
