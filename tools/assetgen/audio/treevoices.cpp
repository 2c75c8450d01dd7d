#include <algorithm>

#include "tools/assetgen/audio/effects.h"
#include "tools/assetgen/audio/flute.h"
#include "tools/assetgen/audio/formantvoice.h"
#include "tools/assetgen/audio/impact.h"
#include "tools/assetgen/audio/levels.h"
#include "tools/assetgen/audio/mallet.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/score.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {

constexpr double kVoicePeak = kEffectPeak;  // over the tree music

// Mixes `sound` into `mix` from `at` seconds on, growing the mix as needed.
void Place(std::vector<float>& mix, const std::vector<float>& sound, double at, double gain) {
  std::size_t start = static_cast<std::size_t>(at * kSampleRate);
  if (mix.size() < start + sound.size())
    mix.resize(start + sound.size(), 0.0f);
  for (std::size_t i = 0; i < sound.size(); ++i)
    mix[start + i] += static_cast<float>(sound[i] * gain);
}

// Notes of an instrument at given times: {pitch name, start, held seconds, velocity}.
struct Syllable {
  const char* pitch;
  double at;
  double seconds;
  double velocity;
};

void Sing(std::vector<float>& mix, const Instrument& instrument,
          std::initializer_list<Syllable> notes, Noise& noise, double gain) {
  for (const Syllable& note : notes)
    Place(mix, instrument.Render(Score::Pitch(note.pitch), note.seconds, note.velocity, noise),
          note.at, gain);
}

std::vector<float> WoodKnock(double pitch, std::uint64_t seed) {
  Impact knock(0.2, seed);
  knock.Tone(0, pitch, 0.7, 0.025, 1.05, 0.003)
      .Tone(0, pitch * 2.6, 0.25, 0.01)
      .Burst(0, Biquad(Biquad::Type::kBandPass, pitch * 2, 1.5), 0.4, 0.008);
  return knock.Samples();
}

// The first tree speaks in wood: two knocks on a hollow trunk and the trunk's
// own low note answering, a slit drum's C with its fifth.
std::vector<float> Wooden() {
  std::vector<float> mix;
  Place(mix, WoodKnock(420, 102), 0, 0.8);
  Place(mix, WoodKnock(390, 103), 0.2, 0.7);
  Impact trunk(2.2, 104);
  trunk.Tone(0, 130.8, 0.8, 0.35, 1.03, 0.01)
      .Tone(0, 196.0, 0.35, 0.28)
      .Tone(0, 261.6 * 1.01, 0.3, 0.18)
      .Tone(0, 130.8 * 3.9, 0.12, 0.06)
      .Burst(0, Biquad(Biquad::Type::kBandPass, 600, 1.2), 0.3, 0.01);
  Place(mix, trunk.Samples(), 0.5, 1.0);
  return mix;
}

// The second tree sighs: wind through an open mouth, with a falling whistle.
std::vector<float> Breathy() {
  Noise noise(111);
  std::vector<float> mix;
  FormantVoice whisper("ao", 1.0, 1.0);
  Sing(mix, whisper, {{"Eb4", 0, 1.6, 0.25}}, noise, 0.4);
  Sing(mix, Flute(1.0), {{"Eb5", 0.25, 0.5, 0.5}, {"C5", 0.8, 1.0, 0.45}}, noise, 0.8);
  Impact air(2.0, 112);
  air.Burst(0, Biquad(Biquad::Type::kBandPass, 900, 1.2), 0.35, 0.5, 0.35)
      .Burst(0.1, Biquad(Biquad::Type::kBandPass, 2600, 2), 0.12, 0.4, 0.3);
  Place(mix, air.Samples(), 0, 1.0);
  return mix;
}

// The third tree murmurs a short sentence in no language at all.
std::vector<float> Murmur() {
  Noise noise(121);
  std::vector<float> mix;
  FormantVoice voice("aeoi", 1.0, 0.2);
  Sing(mix, voice,
       {{"G3", 0.0, 0.16, 0.7},
        {"Bb3", 0.2, 0.14, 0.8},
        {"C4", 0.38, 0.28, 0.9},
        {"Bb3", 0.7, 0.12, 0.6},
        {"G3", 0.86, 0.5, 0.7}},
       noise, 1.0);
  return mix;
}

// The tree that says nothing changed: a branch creaking under its own weight,
// then a low, tired hum.
std::vector<float> Creaking() {
  Impact creak(1.0, 131);
  double at = 0;
  for (int tick = 0; at < 0.75; ++tick) {
    double level = 0.5 * std::min(1.0, at / 0.15 + 0.2) * (1 - at / 0.9);
    creak.Burst(at, Biquad(Biquad::Type::kBandPass, 950, 4), level, 0.003)
        .Tone(at, 240, level * 0.6, 0.004);
    at += 0.011 + 0.0004 * tick + 0.004 * creak.Random().Uniform();
  }
  std::vector<float> mix = creak.Samples();
  Noise noise(132);
  Sing(mix, FormantVoice("uo", 0.9, 0.25), {{"F3", 0.55, 0.7, 0.7}, {"Eb3", 1.3, 1.3, 0.6}}, noise,
       1.0);
  return mix;
}

// The last tree closes the story: a deep chord of voices over a low knock.
std::vector<float> Ending() {
  Noise noise(141);
  std::vector<float> mix;
  Place(mix, WoodKnock(180, 142), 0, 0.8);
  FormantVoice choir("ao", 0.85, 0.2);
  Sing(mix, choir, {{"C3", 0.05, 3.0, 0.7}, {"G3", 0.05, 3.0, 0.55}, {"Eb4", 0.05, 3.0, 0.45}},
       noise, 0.8);
  Sing(mix, Mallet::Kalimba(), {{"C4", 0.05, 1, 0.5}, {"G4", 0.4, 1, 0.4}, {"C5", 2.6, 1, 0.3}},
       noise, 0.6);
  return mix;
}

Track Finish(const std::vector<float>& sound, double wet, double tail) {
  Track track = InRoom(sound, wet, tail);
  Normalize(track, kVoicePeak);
  return track;
}

}  // namespace

// Played one per line of the story, in the order tree1, tree2, tree3, then
// tree5 and, for "The end.", tree4 (the game crosses the last two).
std::vector<SoundFile> TreeVoices() {
  std::vector<SoundFile> files;
  files.push_back({"tree1.wav", Finish(Wooden(), 0.35, 1.5)});
  files.push_back({"tree2.wav", Finish(Breathy(), 0.5, 2.0)});
  files.push_back({"tree3.wav", Finish(Murmur(), 0.4, 1.5)});
  files.push_back({"tree4.wav", Finish(Ending(), 0.5, 2.5)});
  files.push_back({"tree5.wav", Finish(Creaking(), 0.4, 1.8)});
  return files;
}

}  // namespace assetgen::audio
