/*
 * Synthesises single drum hits. Each starts from a buffer of its own fixed length, either filled
 * by Thump or silent, gets filtered noise added by AddNoise, and ends in Apply, which sets the
 * loudness and fades out the end. Render picks the drum by pitch and ignores the note's length, so
 * a hit rings for its own time.
 */
#include "tools/assetgen/audio/drumkit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/assetgen/audio/biquad.h"
#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/oscillator.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {

std::size_t Frames(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate);
}

// The factor for one sample that leaves 1/e, about 0.37, of the level after time_constant seconds,
// which must be above 0.
double Decay(double time_constant) {
  return std::exp(-1.0 / (time_constant * kSampleRate));
}

// A sine whose pitch falls from `high` to `low` with time constant `drop`.
std::vector<float> Thump(double high, double low, double drop, double decay, double seconds) {
  std::vector<float> out(Frames(seconds));
  double phase = 0;
  double amplitude = 1;
  double step = Decay(decay);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The phase is added up in cycles, so the pitch can change at each sample without a jump in
    // the wave. Kick starts at 110 Hz and after 0.03 s is at 48 + 62 / e, about 71 Hz.
    phase += (low + (high - low) * std::exp(-t / drop)) / kSampleRate;
    double attack = std::min(1.0, i / (0.001 * kSampleRate));
    out[i] = static_cast<float>(Oscillator::Sine(phase) * amplitude * attack);
    amplitude *= step;
  }
  return out;
}

// Noise through a band, with a short ramp in and an exponential fall.
void AddNoise(std::vector<float>& out, Noise& noise, Biquad filter, double level, double attack,
              double decay) {
  // The filter is this call's own copy, so its state starts afresh for each hit.
  double amplitude = level;
  double step = Decay(decay);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The fall runs during the ramp too, so a slow attack peaks below level: Shaker completes its
    // ramp after 0.012 s, when a decay of 0.03 s has left about 0.67.
    double ramp = std::min(1.0, i / (attack * kSampleRate));
    out[i] += static_cast<float>(filter.Process(noise.Next()) * amplitude * ramp);
    amplitude *= step;
  }
}

void Apply(std::vector<float>& out, double gain) {
  // The fade covers the last 1/200 s, or the whole of a shorter buffer, and ends at exactly 0 so
  // the cut makes no click. With 1000 samples and a fade of 200, edge is 199/200 at sample 800 and
  // 0 at sample 999. An empty buffer never reaches the division.
  std::size_t fade = std::min<std::size_t>(out.size(), kSampleRate / 200);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double edge = i + fade >= out.size() ? static_cast<double>(out.size() - 1 - i) / fade : 1.0;
    out[i] = static_cast<float>(out[i] * gain * edge);
  }
}

}  // namespace

std::vector<float> DrumKit::Kick(double velocity, Noise& noise) {
  std::vector<float> out = Thump(110, 48, 0.03, 0.16, 0.9);
  // This noise falls with a time constant of 4 ms against the thump's 160 ms, so it is heard only
  // as a click at the start.
  AddNoise(out, noise, Biquad(Biquad::Type::kLowPass, 1800, 0.7), 0.25, 0.0005, 0.004);
  Apply(out, velocity * 0.9);
  return out;
}

std::vector<float> DrumKit::Snare(double velocity, Noise& noise) {
  std::vector<float> out = Thump(240, 180, 0.02, 0.035, 0.45);
  // Turned down before the noise is added, so the noise stands out over the tone; Apply later
  // scales both alike.
  for (float& sample : out)
    sample *= 0.35f;
  AddNoise(out, noise, Biquad(Biquad::Type::kBandPass, 2600, 0.6), 0.9, 0.004, 0.09);
  Apply(out, velocity * 0.6);
  return out;
}

std::vector<float> DrumKit::Rim(double velocity, Noise& noise) {
  std::vector<float> out = Thump(520, 470, 0.01, 0.012, 0.12);
  AddNoise(out, noise, Biquad(Biquad::Type::kBandPass, 1900, 3), 1.2, 0.0003, 0.006);
  Apply(out, velocity * 0.55);
  return out;
}

std::vector<float> DrumKit::Hat(double velocity, Noise& noise) {
  // The buffer starts at zero, which AddNoise needs because it adds to what is there. With no
  // Thump the hit is noise alone.
  std::vector<float> out(Frames(0.18));
  AddNoise(out, noise, Biquad(Biquad::Type::kHighPass, 7500, 0.7), 1.0, 0.0005, 0.025);
  Apply(out, velocity * 0.35);
  return out;
}

std::vector<float> DrumKit::Shaker(double velocity, Noise& noise) {
  std::vector<float> out(Frames(0.2));
  // The ramp of 12 ms, against 0.5 ms for Hat, makes the noise swell in rather than strike.
  AddNoise(out, noise, Biquad(Biquad::Type::kBandPass, 5500, 1.2), 1.0, 0.012, 0.03);
  Apply(out, velocity * 0.4);
  return out;
}

std::vector<float> DrumKit::Tom(double velocity, Noise& noise) {
  // The slowest fall of the kit gets the longest buffer: after 1.2 s a decay of 0.22 s has left
  // about 0.004 of the level.
  std::vector<float> out = Thump(150, 95, 0.05, 0.22, 1.2);
  AddNoise(out, noise, Biquad(Biquad::Type::kBandPass, 900, 1), 0.15, 0.001, 0.01);
  Apply(out, velocity * 0.8);
  return out;
}

std::vector<float> DrumKit::Render(int pitch, double, double velocity, Noise& noise) const {
  switch (pitch) {
    case 36:
      return Kick(velocity, noise);
    case 37:
      return Rim(velocity, noise);
    case 38:
      return Snare(velocity, noise);
    case 42:
      return Hat(velocity, noise);
    case 45:
      return Tom(velocity, noise);
    case 70:
      return Shaker(velocity, noise);
  }
  // A pitch without a case throws instead of giving silence, so a wrong note is noticed.
  throw std::invalid_argument("no drum at pitch " + std::to_string(pitch));
}

}  // namespace assetgen::audio
