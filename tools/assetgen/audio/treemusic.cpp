#include "tools/assetgen/audio/bass.h"
#include "tools/assetgen/audio/flute.h"
#include "tools/assetgen/audio/levels.h"
#include "tools/assetgen/audio/loop.h"
#include "tools/assetgen/audio/mallet.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/music.h"
#include "tools/assetgen/audio/pad.h"

namespace assetgen::audio {

// The tree people's story, told in slow motion. C minor at 56 beats per
// minute, twelve bars in three verses, so the scene (about two minutes) hears
// the piece little more than twice and no bar comes back within a turn:
//   Cm9 | Abmaj7 | Eb/Bb | G7sus4 G7         the story begins
//   Fm9 | Dbmaj7 | Ebmaj7 | Bbsus4 Bb        it opens out, the fullest verse
//   Cm9 | Abmaj7#11 | Fm7 | G7sus4 G7b9      and settles, thinner, back home
// The roots (a dark pad over a deep bass), a kalimba figure like knocking on
// wood, and a breathy flute that tells the tune, a music box answering it.
std::vector<SoundFile> TreeMusic() {
  Pad pad(Waveform::kTriangle, 900, 1.8, 0.9);
  Bass bass(0.05);
  Mallet kalimba = Mallet::Kalimba();
  Flute flute(0.6);
  Mallet music_box = Mallet::MusicBox();

  Score chords;
  chords.Play("v0.55 Eb3+G3+Bb3+D4:4 | Ab2+Eb3+G3+C4:4 | Bb2+G3+Bb3+D4:4 | F3+C4+D4:2 F3+B3+D4:2")
      .Play("v0.65 Ab3+C4+Eb4+G4:4 | Db3+F3+Ab3+C4:4 | Eb3+G3+Bb3+D4:4 | Eb3+F3+Bb3:2 D3+F3+Bb3:2")
      .Play("v0.45 G3+Bb3+D4+Eb4:4 | C3+Eb3+G3+D4:4 | F3+Ab3+C4+Eb4:4 | F3+C4+D4:2 F3+B3+D4+Ab4:2");
  Score roots;
  roots.Play("v0.7 C2:4 | Ab1:4 | Bb1:4 | G1:4")
      .Play("v0.75 F1:3 C2:1 | Db2:3 Ab1:1 | Eb2:3 Bb1:1 | Bb1:2 D2:2")
      .Play("v0.6 C2:2 G1:2 | Ab1:4 | F1:2 Ab1:2 | G1:2 G1:1 B1:1")
      .Gate(0.9);

  Score figure;
  figure
      .Play(
          "v0.6 C5:0.5 G4:0.5 Eb5:1 D5:0.5 G4:0.5 Bb4:1 | C5:0.5 Ab4:0.5 Eb5:1 C5:0.5 G4:0.5 Eb4:1")
      .Play("Bb4:0.5 G4:0.5 D5:1 Eb5:0.5 D5:0.5 Bb4:1 | D5:0.5 C5:0.5 D5:1 B4:1 G4:1")
      .Play(
          "v0.65 F4:0.5 Ab4:0.5 C5:0.5 G5:0.5 Eb5:1 C5:1 | Db5:0.5 F4:0.5 Ab4:0.5 C5:0.5 F5:1 "
          "Ab4:1")
      .Play("Eb5:0.5 Bb4:0.5 G4:0.5 Bb4:0.5 D5:1 G5:1 | F5:0.5 Eb5:0.5 Bb4:0.5 F4:0.5 D5:1 Bb4:1")
      .Play("v0.5 G4:1 Eb5:1 D5:0.5 C5:0.5 G4:1 | Ab4:1 C5:0.5 Eb5:0.5 G5:1 Eb5:1")
      .Play("F4:0.5 C5:0.5 Ab4:1 Eb5:1 C5:1 | D5:0.5 B4:0.5 G4:1 F4:0.5 Ab4:0.5 B4:1")
      .Accent(2, 0.15)
      .Humanize(51, 0.03, 0.15);

  Score tune;
  tune.Play("v0.65 r:1 G4:1.5 Ab4:0.5 G4:1 | Eb4:3 C4:1 | D4:1 Eb4:1 F4:1 G4:1 | D4:3 r:1")
      .Play("v0.7 r:2 C5:1 Ab4:1 | F4:3 Ab4:1 | G4:1.5 Bb4:0.5 Eb5:2 | D5:3 r:1")
      .Play("v0.6 C5:1.5 Bb4:0.5 G4:2 | Ab4:1 G4:1 Eb4:2 | F4:1 Eb4:1 C4:1 Ab4:1")
      .Play("G4:2 F4:1 D4:0.5 B3:0.5")
      .Humanize(52, 0.03, 0.1);
  Score echo;
  echo.At(11)
      .Play("v0.4 C6:1")
      .At(15)
      .Play("B5:0.5 D6:0.5")
      .At(22)
      .Play("Ab5:1 F5:1")
      .At(30)
      .Play("Bb5:0.5 D6:0.5")
      .At(38)
      .Play("G5:1")
      .At(46)
      .Play("D6:0.5 B5:0.5")
      .Humanize(53, 0.02, 0.1);

  Loop loop(56, 48);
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
  Balance(files, {-20, -21, -20});
  // The quietest match, under a tree's voice whenever it speaks.
  Level(files, {{1, 1, 1}}, kTreePeopleLevel, kMusicCeiling);
  return files;
}

}  // namespace assetgen::audio
