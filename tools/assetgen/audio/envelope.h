#pragma once

namespace assetgen::audio {

// Attack-decay-sustain-release, stepped one sample at a time. The attack is a
// straight ramp (no click, however short); decay and release are exponential
// with the given time constants (about 1/7 of the time to fall by 60 dB).
//
//   Envelope envelope(0.005, 0.3, 0.5, 0.2);
//   for (int i = 0; i < held; ++i) out[i] *= envelope.Next();
//   envelope.Release();   // then keep calling Next() through the release
class Envelope {
 public:
  Envelope(double attack, double decay, double sustain, double release);

  double Next();
  void Release();

 private:
  enum class Stage { kAttack, kDecay, kRelease };
  Stage stage = Stage::kAttack;
  double value = 0;
  double attack_step;
  double decay_coefficient;
  double sustain;
  double release_coefficient;
};

}  // namespace assetgen::audio
