#include "tools/assetgen/audio/pluck.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/onepole.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {
constexpr double kPickPoint = 0.2;  // where along the string it is plucked
}

Pluck::Pluck(double brightness, double ring) : brightness(brightness), ring(ring) {}

std::vector<float> Pluck::Render(int pitch, double, double velocity, Noise& noise) const {
  double frequency = MidiToFrequency(pitch);
  // The loop filter keeps `blend` of the newer sample and so delays the loop
  // by (1 - blend) samples, which the line makes up for.
  double blend = 0.5 + 0.4 * brightness;
  double delay = kSampleRate / frequency - (1 - blend);
  std::size_t whole = static_cast<std::size_t>(delay);
  double fraction = delay - whole;
  std::size_t frames = static_cast<std::size_t>(ring * kSampleRate);
  std::size_t period = std::min(whole + 2, frames);

  // The string starts bent into a triangle by the finger (most of the tone)
  // with a little filtered noise for the grain of the pluck; softer plucks
  // are darker, as on a real string.
  OnePole grain(OnePole::Type::kLowPass,
                frequency * (1.5 + 10 * brightness * (0.4 + 0.6 * velocity)));
  std::vector<double> y(frames, 0.0);
  double mean = 0;
  for (std::size_t i = 0; i < period; ++i) {
    double x = static_cast<double>(i) / period;
    double bend = x < kPickPoint ? x / kPickPoint : (1 - x) / (1 - kPickPoint);
    mean += y[i] = 0.8 * bend + 0.5 * grain.Process(noise.Next());
  }
  mean /= static_cast<double>(std::max<std::size_t>(period, 1));
  for (std::size_t i = 0; i < period; ++i)
    y[i] -= mean;

  // The sample `back` (plus the fraction) samples ago, read between two taps.
  auto delayed = [&](std::size_t i, std::size_t back) {
    return y[i - back] + (y[i - back - 1] - y[i - back]) * fraction;
  };
  double gain = std::pow(10.0, -3.0 / (frequency * ring));
  for (std::size_t i = period; i < frames; ++i)
    y[i] = gain * (blend * delayed(i, whole) + (1 - blend) * delayed(i, whole + 1));

  std::vector<float> out(frames);
  // A few milliseconds of fade keep the cut-off end silent.
  std::size_t fade = std::min<std::size_t>(frames, kSampleRate / 100);
  for (std::size_t i = 0; i < frames; ++i) {
    double edge = i + fade >= frames ? static_cast<double>(frames - 1 - i) / fade : 1.0;
    out[i] = static_cast<float>(y[i] * velocity * edge);
  }
  return out;
}

}  // namespace assetgen::audio
