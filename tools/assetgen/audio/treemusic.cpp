#include "tools/assetgen/audio/bass.h"
#include "tools/assetgen/audio/flute.h"
#include "tools/assetgen/audio/loop.h"
#include "tools/assetgen/audio/mallet.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/music.h"
#include "tools/assetgen/audio/pad.h"

namespace assetgen::audio {

// The tree people's story, told in slow motion. C minor at 60 beats per
// minute, four bars:
//   Cm9 | Abmaj7 | Ebmaj7/Bb | G7sus4 G7
// The roots (a dark pad over a deep bass), a kalimba figure like knocking on
// wood, and a breathy flute that tells the tune.
std::vector<SoundFile> TreeMusic() {
  Pad pad(Waveform::kTriangle, 900, 1.8, 0.9);
  Bass bass(0.05);
  Mallet kalimba = Mallet::Kalimba();
  Flute flute(0.6);
  Mallet music_box = Mallet::MusicBox();

  Score chords;
  chords.Play("v0.6 Eb3+G3+Bb3+D4:4 | Ab2+Eb3+G3+C4:4 | Bb2+G3+Bb3+D4:4 | F3+C4+D4:2 F3+B3+D4:2");
  Score roots;
  roots.Play("v0.7 C2:4 | Ab1:4 | Bb1:4 | G1:4").Gate(0.9);

  Score figure;
  figure
      .Play(
          "v0.6 C5:0.5 G4:0.5 Eb5:1 D5:0.5 G4:0.5 Bb4:1 | C5:0.5 Ab4:0.5 Eb5:1 C5:0.5 G4:0.5 Eb4:1")
      .Play("Bb4:0.5 G4:0.5 D5:1 Eb5:0.5 D5:0.5 Bb4:1 | D5:0.5 C5:0.5 D5:1 B4:1 G4:1")
      .Accent(2, 0.15)
      .Humanize(51, 0.03, 0.15);

  Score tune;
  tune.Play("v0.65 r:1 G4:1.5 Ab4:0.5 G4:1 | Eb4:3 C4:1 | D4:1 Eb4:1 F4:1 G4:1 | D4:3 r:1")
      .Humanize(52, 0.03, 0.1);
  Score echo;
  echo.At(7).Play("v0.4 C6:1").At(15).Play("B5:0.5 D6:0.5").Humanize(53, 0.02, 0.1);

  Loop loop(60, 16);
  std::vector<SoundFile> files;
  files.push_back({"treeloop1.wav", loop.Render({
                                        {&pad, chords, 0.55, 0.0, 0.3, 0.5, 401},
                                        {&bass, roots, 0.7, 0.0, 0.0, 0.1, 402},
                                    })});
  files.push_back({"treeloop2.wav", loop.Render({{&kalimba, figure, 0.7, 0.2, 0.3, 0.45, 403}})});
  files.push_back({"treeloop3.wav", loop.Render({
                                        {&flute, tune, 0.6, -0.15, 0.0, 0.55, 404},
                                        {&music_box, echo, 0.4, 0.3, 0.1, 0.7, 405},
                                    })});
  Balance(files, {-20, -22, -20});
  // Room on top for a tree's voice (peaking at 0.4), whenever it speaks.
  FitMixes(files, {{1, 1, 1}}, 0.58);
  return files;
}

}  // namespace assetgen::audio
