#include "tools/assetgen/audio/bass.h"
#include "tools/assetgen/audio/electricpiano.h"
#include "tools/assetgen/audio/levels.h"
#include "tools/assetgen/audio/loop.h"
#include "tools/assetgen/audio/mallet.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/music.h"
#include "tools/assetgen/audio/pad.h"

namespace assetgen::audio {

// The opening picture: squares falling in slow motion. A slow A minor lullaby
// in four bars (Am9, Fmaj7, Dm7, Esus4-E), a tine piano rippling upwards, a
// music box above and a pad that hardly moves.
std::vector<SoundFile> IntroMusic() {
  Pad pad(Waveform::kSaw, 1000, 1.4, 0.8);
  Bass bass(0.1);
  ElectricPiano keys(1.1);
  Mallet music_box = Mallet::MusicBox();

  Score chords;
  chords.Play("v0.55 A3+C4+E4+B4:4 | F3+A3+C4+E4:4 | D3+A3+C4+F4:4 | E3+A3+B3+E4:2 E3+G#3+B3+E4:2");

  Score roots;
  roots.Play("v0.6 A2:3.5 r:0.5 | F2:3.5 r:0.5 | D2:3.5 r:0.5 | E2:1.5 r:0.5 E2:1.5 r:0.5");

  Score ripple;
  ripple.Play("v0.55 A3:0.5 E4:0.5 B4:0.5 C5:0.5 E5:0.5 C5:0.5 B4:0.5 E4:0.5")
      .Play("F3:0.5 C4:0.5 E4:0.5 A4:0.5 C5:0.5 A4:0.5 E4:0.5 C4:0.5")
      .Play("D3:0.5 A3:0.5 C4:0.5 F4:0.5 A4:0.5 F4:0.5 C4:0.5 A3:0.5")
      .Play("E3:0.5 B3:0.5 E4:0.5 A4:0.5 B4:0.5 G#4:0.5 E4:0.5 B3:0.5")
      .Humanize(11, 0.04, 0.15);

  Score tune;
  tune.Play("v0.6 r:1 E5:1.5 D5:0.5 C5:1 | C5:1.5 B4:0.5 A4:2 | r:1 F5:1 E5:1 D5:1 | B4:3 r:1")
      .Humanize(12, 0.03, 0.1);

  Loop loop(70, 16);
  std::vector<SoundFile> files;
  files.push_back({"intro_loop.wav", loop.Render({
                                         {&pad, chords, 0.5, 0.0, 0.0, 0.5, 1},
                                         {&bass, roots, 0.8, 0.0, 0.0, 0.1, 2},
                                         {&keys, ripple, 0.7, 0.0, 0.45, 0.35, 3},
                                         {&music_box, tune, 0.5, 0.2, 0.1, 0.6, 4},
                                     })});
  Level(files, {{1.0}}, kOpeningLevel, kMusicCeiling);
  return files;
}

}  // namespace assetgen::audio
