#pragma once
#include <array>
#include <cmath>

namespace assetgen::audio {

enum class Waveform { kSine, kTriangle, kSaw, kSquare };

// A phase-accumulating oscillator. Saw and square are band-limited (polyBLEP)
// so bright synth lines stay clean up high; the sine reads a fine table.
// Next() is defined here so that the per-sample loops of the instruments can
// inline it.
//
//   Oscillator tone(Waveform::kSaw, 220);
//   for (float& sample : buffer) sample = tone.Next();
class Oscillator {
 public:
  Oscillator(Waveform waveform, double frequency, double phase = 0);

  void SetFrequency(double frequency);
  // The next sample in [-1, 1].
  double Next() {
    double t = Advance();
    switch (waveform) {
      case Waveform::kSine:
        return Sine(t);
      case Waveform::kTriangle:
        return 1 - 4 * std::fabs(t - 0.5);
      case Waveform::kSaw:
        return 2 * t - 1 - PolyBlep(t, increment);
      case Waveform::kSquare: {
        double shifted = t + 0.5 >= 1 ? t - 0.5 : t + 0.5;
        return (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, increment) - PolyBlep(shifted, increment);
      }
    }
    return 0;
  }
  // The next sine sample with its phase pushed by `offset` cycles (FM).
  double NextModulated(double offset) { return Sine(Advance() + offset); }

  // sin(2 pi cycles), from the table; shared by every sine in the generator.
  static double Sine(double cycles) {
    double position = (cycles - std::floor(cycles)) * kTableSize;
    int index = static_cast<int>(position);
    double fraction = position - index;
    return kSineTable[index] + (kSineTable[index + 1] - kSineTable[index]) * fraction;
  }

 private:
  static constexpr int kTableSize = 4096;
  static std::array<double, kTableSize + 1> BuildSineTable();
  static inline const std::array<double, kTableSize + 1> kSineTable = BuildSineTable();

  // Smooths the jump of a naive saw or square at phase 0 over one sample.
  static double PolyBlep(double t, double dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
      t = (t - 1) / dt;
      return t * t + t + t + 1;
    }
    return 0;
  }

  double Advance() {
    double t = phase;
    phase += increment;
    if (phase >= 1)
      phase -= 1;
    return t;
  }

  Waveform waveform;
  double phase;
  double increment = 0;
};

}  // namespace assetgen::audio
