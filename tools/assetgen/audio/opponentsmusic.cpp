#include "sound/opponentmusic.h"
#include "tools/assetgen/audio/bass.h"
#include "tools/assetgen/audio/drumkit.h"
#include "tools/assetgen/audio/formantvoice.h"
#include "tools/assetgen/audio/levels.h"
#include "tools/assetgen/audio/loop.h"
#include "tools/assetgen/audio/mallet.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/music.h"
#include "tools/assetgen/audio/pluck.h"
#include "tools/assetgen/audio/synth.h"

namespace assetgen::audio {
namespace {

constexpr double kVerse = 32;
const std::vector<int> kKeys = {0, 3, 5};
const std::vector<int> kDrums = {0, 0, 0};

// The layer shares the match moves through, one row per opponent, as the game plays them.
// Their average sets the level, and none of them may peak above the ceiling.
std::vector<std::vector<double>> OpponentMixes() {
  std::vector<std::vector<double>> mixes;
  for (const auto& row : OpponentMusic::kShares)
    mixes.emplace_back(row.begin(), row.end());
  return mixes;
}

}  // namespace

// Ten opponents, one after another, each bending a rule. E minor at 105 beats
// per minute, a verse of eight bars:
//   Em9 | Cmaj7 | G | D/F# | Em9 | Cmaj7 | Am7 | B7sus4 B7
// whose second phrase lifts the bass, the strings and the rising line an octave and drops
// the music box and the falling line one. The verse is played in E minor, then a minor third
// up in G minor, then in A minor, whose E7 turns back home: 55 s before the piece comes
// round, about three times in the whole match.
// Eight layers that come and go as the opponents fall: a pulsing bass with a
// soft kick, four arpeggios (nylon string, music box, a square synth and its
// mirror image, falling where the other rises) and three wordless voices, a
// high one that calls, a low one that answers and a hummed choir.
std::vector<SoundFile> OpponentsMusic() {
  Bass bass(0.5);
  DrumKit kit;
  Pluck nylon(0.35, 1.3);
  Mallet music_box = Mallet::MusicBox();
  Synth square({Waveform::kSquare, 2.0, 7.0, 0.06, 0.18, 0.25, 0.04});
  Synth saw({Waveform::kSaw, 1.6, 8.0, 0.05, 0.16, 0.2, 0.04});
  FormantVoice caller("aoe", 1.1, 0.15);
  FormantVoice choir("ou", 1.0, 0.3);
  FormantVoice answerer("aiu", 0.9, 0.1);

  Score pulse;
  pulse.Play("v0.8 E2:0.5 E2:0.5 E3:0.5 E2:0.5 E2:0.5 E2:0.5 E3:0.5 B2:0.5")
      .Play("C2:0.5 C2:0.5 C3:0.5 C2:0.5 C2:0.5 C2:0.5 C3:0.5 G2:0.5")
      .Play("G1:0.5 G1:0.5 G2:0.5 G1:0.5 G1:0.5 G1:0.5 G2:0.5 D2:0.5")
      .Play("F#1:0.5 F#1:0.5 F#2:0.5 F#1:0.5 F#1:0.5 F#1:0.5 F#2:0.5 A2:0.5")
      .Play("E3:0.5 E3:0.5 E4:0.5 E3:0.5 E3:0.5 E3:0.5 E4:0.5 B3:0.5")
      .Play("C3:0.5 C3:0.5 C4:0.5 C3:0.5 C3:0.5 C3:0.5 C4:0.5 G3:0.5")
      .Play("A1:0.5 A1:0.5 A2:0.5 A1:0.5 A1:0.5 A1:0.5 A2:0.5 E2:0.5")
      .Play("B1:0.5 B1:0.5 B2:0.5 B1:0.5 B1:0.5 B1:0.5 B2:0.5 F#2:0.5")
      .Gate(0.7)
      .Accent(1, 0.15)
      .Verses(kVerse, kKeys)
      .Humanize(31, 0.01, 0.08);
  Score beat;
  beat.Repeat(32, "v0.6 kick:1").Verses(kVerse, kDrums).Humanize(32, 0.005, 0.05);

  Score strings;
  strings.Play("v0.6 E3:0.5 B3:0.5 D4:0.5 F#4:0.5 G4:0.5 F#4:0.5 D4:0.5 B3:0.5")
      .Play("C3:0.5 G3:0.5 B3:0.5 E4:0.5 G4:0.5 E4:0.5 B3:0.5 G3:0.5")
      .Play("G2:0.5 D3:0.5 A3:0.5 B3:0.5 D4:0.5 B3:0.5 A3:0.5 D3:0.5")
      .Play("F#2:0.5 D3:0.5 A3:0.5 D4:0.5 E4:0.5 D4:0.5 A3:0.5 D3:0.5")
      .Play("E4:0.5 B4:0.5 D5:0.5 F#5:0.5 G5:0.5 F#5:0.5 D5:0.5 B4:0.5")
      .Play("C4:0.5 G4:0.5 B4:0.5 E5:0.5 G5:0.5 E5:0.5 B4:0.5 G4:0.5")
      .Play("A2:0.5 E3:0.5 G3:0.5 C4:0.5 E4:0.5 C4:0.5 G3:0.5 E3:0.5")
      .Play("B2:0.5 F#3:0.5 A3:0.5 E4:0.5 D#4:0.5 B3:0.5 A3:0.5 F#3:0.5")
      .Accent(2, 0.15)
      .Verses(kVerse, kKeys)
      .Humanize(33, 0.02, 0.12);

  Score sparkle;
  sparkle.Repeat(2, "v0.4 B4:0.25 E5:0.25 F#5:0.25 B5:0.25 G5:0.25 F#5:0.25 E5:0.25 B4:0.25")
      .Repeat(2, "G4:0.25 C5:0.25 E5:0.25 B5:0.25 G5:0.25 E5:0.25 C5:0.25 G4:0.25")
      .Repeat(2, "D5:0.25 G5:0.25 A5:0.25 B5:0.25 A5:0.25 G5:0.25 D5:0.25 B4:0.25")
      .Repeat(2, "D5:0.25 F#5:0.25 A5:0.25 E5:0.25 D5:0.25 A4:0.25 F#4:0.25 A4:0.25")
      .Repeat(2, "B3:0.25 E4:0.25 F#4:0.25 B4:0.25 G4:0.25 F#4:0.25 E4:0.25 B3:0.25")
      .Repeat(2, "G3:0.25 C4:0.25 E4:0.25 B4:0.25 G4:0.25 E4:0.25 C4:0.25 G3:0.25")
      .Repeat(2, "C5:0.25 E5:0.25 G5:0.25 A5:0.25 G5:0.25 E5:0.25 C5:0.25 A4:0.25")
      .Play("E5:0.25 F#5:0.25 A5:0.25 B5:0.25 A5:0.25 F#5:0.25 E5:0.25 B4:0.25")
      .Play("D#5:0.25 F#5:0.25 A5:0.25 B5:0.25 A5:0.25 F#5:0.25 D#5:0.25 B4:0.25")
      .Accent(1, 0.2)
      .Verses(kVerse, kKeys)
      .Humanize(34, 0.01, 0.15);

  Score rising;
  rising.Play("v0.55 E4:0.25 G4:0.25 B4:0.25 E4:0.25 G4:0.25 B4:0.25 E4:0.25 G4:0.25")
      .Play("B4:0.25 E4:0.25 G4:0.25 B4:0.25 D5:0.25 B4:0.25 G4:0.25 F#4:0.25")
      .Play("E4:0.25 G4:0.25 C5:0.25 E4:0.25 G4:0.25 C5:0.25 E4:0.25 G4:0.25")
      .Play("C5:0.25 E4:0.25 G4:0.25 C5:0.25 B4:0.25 G4:0.25 E4:0.25 D4:0.25")
      .Play("D4:0.25 G4:0.25 B4:0.25 D4:0.25 G4:0.25 B4:0.25 D4:0.25 G4:0.25")
      .Play("B4:0.25 D4:0.25 G4:0.25 B4:0.25 A4:0.25 G4:0.25 D4:0.25 B3:0.25")
      .Play("D4:0.25 F#4:0.25 A4:0.25 D4:0.25 F#4:0.25 A4:0.25 D4:0.25 F#4:0.25")
      .Play("A4:0.25 D4:0.25 F#4:0.25 A4:0.25 E4:0.25 D4:0.25 A3:0.25 F#3:0.25")
      .Play("E5:0.25 G5:0.25 B5:0.25 E5:0.25 G5:0.25 B5:0.25 E5:0.25 G5:0.25")
      .Play("B5:0.25 E5:0.25 G5:0.25 B5:0.25 D6:0.25 B5:0.25 G5:0.25 F#5:0.25")
      .Play("E5:0.25 G5:0.25 C6:0.25 E5:0.25 G5:0.25 C6:0.25 E5:0.25 G5:0.25")
      .Play("C6:0.25 E5:0.25 G5:0.25 C6:0.25 B5:0.25 G5:0.25 E5:0.25 D5:0.25")
      .Play("C4:0.25 E4:0.25 A4:0.25 C4:0.25 E4:0.25 A4:0.25 C4:0.25 E4:0.25")
      .Play("A4:0.25 C4:0.25 E4:0.25 A4:0.25 G4:0.25 E4:0.25 C4:0.25 A3:0.25")
      .Play("B3:0.25 E4:0.25 F#4:0.25 B3:0.25 E4:0.25 F#4:0.25 B3:0.25 E4:0.25")
      .Play("D#4:0.25 F#4:0.25 B4:0.25 D#4:0.25 F#4:0.25 B4:0.25 A4:0.25 F#4:0.25")
      .Gate(0.8)
      .Accent(0.75, 0.25)
      .Verses(kVerse, kKeys)
      .Humanize(35, 0.008, 0.1);

  Score falling;
  falling.Play("v0.55 B4:0.25 G4:0.25 E4:0.25 B4:0.25 G4:0.25 E4:0.25 B4:0.25 G4:0.25")
      .Play("E4:0.25 B4:0.25 G4:0.25 E4:0.25 F#4:0.25 G4:0.25 B4:0.25 D5:0.25")
      .Play("C5:0.25 G4:0.25 E4:0.25 C5:0.25 G4:0.25 E4:0.25 C5:0.25 G4:0.25")
      .Play("E4:0.25 C5:0.25 G4:0.25 E4:0.25 D4:0.25 E4:0.25 G4:0.25 B4:0.25")
      .Play("B4:0.25 G4:0.25 D4:0.25 B4:0.25 G4:0.25 D4:0.25 B4:0.25 G4:0.25")
      .Play("D4:0.25 B4:0.25 G4:0.25 D4:0.25 B3:0.25 D4:0.25 G4:0.25 A4:0.25")
      .Play("A4:0.25 F#4:0.25 D4:0.25 A4:0.25 F#4:0.25 D4:0.25 A4:0.25 F#4:0.25")
      .Play("D4:0.25 A4:0.25 F#4:0.25 D4:0.25 E4:0.25 F#4:0.25 A4:0.25 D5:0.25")
      .Play("B3:0.25 G3:0.25 E3:0.25 B3:0.25 G3:0.25 E3:0.25 B3:0.25 G3:0.25")
      .Play("E3:0.25 B3:0.25 G3:0.25 E3:0.25 F#3:0.25 G3:0.25 B3:0.25 D4:0.25")
      .Play("C4:0.25 G3:0.25 E3:0.25 C4:0.25 G3:0.25 E3:0.25 C4:0.25 G3:0.25")
      .Play("E3:0.25 C4:0.25 G3:0.25 E3:0.25 D3:0.25 E3:0.25 G3:0.25 B3:0.25")
      .Play("A4:0.25 E4:0.25 C4:0.25 A4:0.25 E4:0.25 C4:0.25 A4:0.25 E4:0.25")
      .Play("C4:0.25 A4:0.25 E4:0.25 C4:0.25 A3:0.25 C4:0.25 E4:0.25 G4:0.25")
      .Play("F#4:0.25 E4:0.25 B3:0.25 F#4:0.25 E4:0.25 B3:0.25 F#4:0.25 E4:0.25")
      .Play("B4:0.25 F#4:0.25 D#4:0.25 B4:0.25 F#4:0.25 D#4:0.25 F#4:0.25 A4:0.25")
      .Gate(0.8)
      .Accent(0.75, 0.25)
      .Verses(kVerse, kKeys)
      .Humanize(36, 0.008, 0.1);

  Score call;
  call.Play(
          "v0.7 r:0.5 B4:0.5 B4:0.5 A4:0.5 G4:1 E4:1 | G4:0.5 A4:0.5 B4:1 C5:0.5 B4:0.5 G4:1 | r:8")
      .Play("r:0.5 B4:0.5 B4:0.5 D5:0.5 B4:1 A4:1 | G4:0.5 E4:0.5 G4:1 B4:0.5 A4:0.5 E4:1 | r:8")
      .Gate(0.9)
      .Verses(kVerse, kKeys)
      .Humanize(37, 0.02, 0.1);
  Score hum;
  hum.Play("v0.5 B3+D4+F#4:4 | B3+E4+G4:4 | B3+D4+G4:4 | A3+D4+F#4:4")
      .Play("D4+F#4+B4:4 | E4+G4+B4:4 | C4+E4+G4:4 | A3+E4+F#4:2 A3+D#4+F#4:2")
      .Verses(kVerse, kKeys)
      .Humanize(38, 0.03, 0.1);
  Score answer;
  answer
      .Play(
          "v0.7 r:8 | r:0.5 D4:0.5 D4:0.5 B3:0.5 A3:1 G3:1 | A3:0.5 B3:0.5 D4:1 E4:0.5 D4:0.5 A3:1")
      .Play("r:8 | r:0.5 E4:0.5 E4:0.5 C4:0.5 A3:1 G3:1 | A3:0.5 B3:0.5 E4:1 D#4:0.5 F#4:0.5 B3:1")
      .Gate(0.9)
      .Verses(kVerse, kKeys)
      .Humanize(39, 0.02, 0.1);

  Loop loop(105, static_cast<int>(kVerse * kKeys.size()));
  std::vector<SoundFile> files;
  files.push_back({"low_snd.wav", loop.Render({{&bass, pulse, 0.8, 0.0, 0.0, 0.05, 201},
                                               {&kit, beat, 0.8, 0.0, 0.0, 0.08, 202}})});
  files.push_back({"arpeg_1.wav", loop.Render({{&nylon, strings, 0.9, -0.25, 0.25, 0.35, 203}})});
  files.push_back({"arpeg_2.wav", loop.Render({{&music_box, sparkle, 0.5, 0.3, 0.35, 0.5, 204}})});
  files.push_back({"arpeg_3.wav", loop.Render({{&square, rising, 0.5, 0.15, 0.3, 0.3, 205}})});
  files.push_back({"arpeg_4.wav", loop.Render({{&saw, falling, 0.5, -0.15, 0.3, 0.3, 206}})});
  files.push_back({"speak_1.wav", loop.Render({{&caller, call, 0.6, 0.25, 0.05, 0.4, 207}})});
  files.push_back({"speak_2.wav", loop.Render({{&choir, hum, 0.45, 0.0, 0.4, 0.6, 208}})});
  files.push_back({"speak_3.wav", loop.Render({{&answerer, answer, 0.6, -0.25, 0.05, 0.4, 209}})});
  LimitCrest(files, 12);
  Balance(files, {-19, -17, -23, -21, -22, -24, -22, -23});
  // The fullest part of the game, under a hit, the breaking glass or the card on the table
  // wherever the game pans them. The plucked and sung
  // layers' sharpest peaks are held in first, so that the early opponents, who hear them at
  // small shares, are not far quieter than the rest.
  Level(files, OpponentMixes(), kOpponentsLevel, kMusicCeiling);
  return files;
}

}  // namespace assetgen::audio
