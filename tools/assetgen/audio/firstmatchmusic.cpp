#include "tools/assetgen/audio/bass.h"
#include "tools/assetgen/audio/drumkit.h"
#include "tools/assetgen/audio/electricpiano.h"
#include "tools/assetgen/audio/flute.h"
#include "tools/assetgen/audio/levels.h"
#include "tools/assetgen/audio/loop.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/music.h"
#include "tools/assetgen/audio/pad.h"
#include "tools/assetgen/audio/pluck.h"

namespace assetgen::audio {
namespace {

constexpr double kVerse = 32;
const std::vector<int> kKeys = {0, 3, 5};
const std::vector<int> kDrums = {0, 0, 0};

}  // namespace

// The first match: a friendly rally on a summer afternoon that slowly turns
// upside down. D major at 100 beats per minute, a verse of eight bars:
//   Dmaj7 | Bm7 | Gmaj7 | A7sus4 A | Em9 | F#m7 | Gmaj7 Em7 | Asus4 A
// played in D, then a minor third up in F, then in G, whose last chord leads home: 58 s
// before it comes round, so the scene hears it not even twice.
// Three layers that always play together: the rhythm (brushed kit and bass),
// the harmony (tine piano comping over a soft pad) and the tune (a wooden
// flute with a little plucked answer).
std::vector<SoundFile> FirstMatchMusic() {
  DrumKit kit;
  Bass bass(0.35);
  ElectricPiano keys(1.4);
  Pad pad(Waveform::kTriangle, 1800, 0.6, 0.5);
  Flute flute(0.25);
  Pluck harp(0.55, 1.6);

  Score kick;
  kick.Repeat(7, "v0.75 kick:1.5 v0.55 kick:1 r:1.5")
      .Play("v0.75 kick:1.5 v0.55 kick:1 v0.45 kick:1 kick:0.5")
      .Verses(kVerse, kDrums)
      .Humanize(21, 0.01, 0.08);
  Score snare;
  snare.Repeat(7, "r:1 v0.5 snare:2 snare:1")
      .Play("r:1 v0.5 snare:2 v0.35 snare:0.5 v0.55 snare:0.5")
      .Verses(kVerse, kDrums)
      .Humanize(22, 0.015, 0.12);
  Score shaker;
  shaker.Repeat(16, "v0.45 shaker:0.5 v0.25 shaker:0.5 v0.35 shaker:0.5 v0.25 shaker:0.5")
      .Verses(kVerse, kDrums)
      .Humanize(23, 0.02, 0.2);
  Score rim;  // the ball on the strings, now and then
  rim.At(3.5)
      .Play("v0.5 rim:1")
      .At(11.5)
      .Play("rim:1")
      .At(19.5)
      .Play("rim:1")
      .At(27.5)
      .Play("rim:0.5 rim:0.5")
      .Verses(kVerse, kDrums)
      .Humanize(24, 0.01, 0.1);

  Score line;
  line.Play("v0.8 D2:1.5 D2:0.5 r:0.5 A2:0.5 F#2:1 | B1:1.5 B1:0.5 r:0.5 F#2:0.5 A2:1")
      .Play("G1:1.5 G1:0.5 r:0.5 D2:0.5 B1:1 | A1:1.5 A1:0.5 r:0.5 E2:0.5 C#2:1")
      .Play("E2:1.5 E2:0.5 r:0.5 B2:0.5 G2:1 | F#1:1.5 F#1:0.5 r:0.5 C#2:0.5 A1:1")
      .Play("G1:1.5 G1:0.5 E2:1.5 E2:0.5 | A1:1.5 A1:0.5 A2:0.5 G2:0.5 E2:0.5 C#2:0.5")
      .Verses(kVerse, kKeys)
      .Humanize(25, 0.015, 0.1);

  const char* chords[] = {"F#3+A3+C#4+E4", "D3+F#3+A3+C#4", "B3+D4+F#4+A4", "G3+B3+D4+E4",
                          "G3+B3+D4+F#4",  "F#3+A3+C#4+E4", "B3+D4+F#4+A4", "G3+A3+D4+E4"};
  const char* second_half[] = {"", "", "", "G3+C#4+E4+A4", "", "", "E3+G3+B3+D4", "G3+A3+C#4+E4"};
  Score comping;
  Score wash;
  for (int bar = 0; bar < 8; ++bar) {
    std::string first = chords[bar];
    std::string later = *second_half[bar] ? second_half[bar] : chords[bar];
    comping.Play("v0.55 " + first + ":1.5 v0.4 " + first + ":1 v0.5 " + later + ":1 v0.35 " +
                 later + ":0.5");
    wash.Play("v0.45 " + first + ":2 " + later + ":2");
  }
  comping.Verses(kVerse, kKeys).Humanize(26, 0.03, 0.12);
  wash.Verses(kVerse, kKeys);

  Score tune;
  tune.Play("v0.7 F#4:1 A4:0.5 B4:0.5 A4:1 F#4:1 | E4:1.5 D4:0.5 F#4:2")
      .Play("r:0.5 B4:0.5 A4:0.5 B4:0.5 D5:1 B4:1 | A4:3 r:1")
      .Play("F#4:1 A4:0.5 B4:0.5 A4:1 D5:1 | C#5:1.5 B4:0.5 A4:2")
      .Play("B4:1 A4:0.5 G4:0.5 E4:1 G4:1 | F#4:1 E4:1 r:2")
      .Verses(kVerse, kKeys)
      .Humanize(27, 0.03, 0.1);
  Score answer;
  answer.At(14)
      .Play("v0.6 C#5:0.5 E5:1.5")
      .At(29)
      .Play("A4:0.5 B4:0.5 C#5:0.5 E5:1.5")
      .Verses(kVerse, kKeys)
      .Humanize(28, 0.02, 0.1);

  Loop loop(100, static_cast<int>(kVerse * kKeys.size()));
  std::vector<SoundFile> files;
  files.push_back({"scene1loop1.wav", loop.Render({
                                          {&kit, kick, 0.9, 0.0, 0.0, 0.05, 101},
                                          {&kit, snare, 0.7, 0.1, 0.0, 0.25, 102},
                                          {&kit, shaker, 0.6, -0.35, 0.1, 0.2, 103},
                                          {&kit, rim, 0.5, 0.3, 0.1, 0.3, 104},
                                          {&bass, line, 0.8, 0.0, 0.0, 0.05, 105},
                                      })});
  files.push_back({"scene1loop2.wav", loop.Render({
                                          {&keys, comping, 0.55, -0.15, 0.2, 0.35, 106},
                                          {&pad, wash, 0.3, 0.15, 0.3, 0.5, 107},
                                      })});
  files.push_back({"scene1loop3.wav", loop.Render({
                                          {&flute, tune, 0.6, 0.1, 0.0, 0.45, 108},
                                          {&harp, answer, 0.5, -0.3, 0.1, 0.5, 109},
                                      })});
  Balance(files, {-20, -22, -20});
  // Under the rally and the title swell, whenever it comes in.
  Level(files, {{1, 1, 1}}, kFirstMatchLevel, kMusicCeiling);
  return files;
}

}  // namespace assetgen::audio
