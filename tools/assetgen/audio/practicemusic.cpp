/*
 * Writes a piece as seven Score parts, has a Loop render them into two files, lows and highs, and
 * levels the pair before returning it. The parts meet only on the beat grid: six are written
 * straight through as 24 bars of four beats, while the machine's is placed bar by bar. A changed
 * length in one token therefore moves the rest of its part against the others.
 */
#include "tools/assetgen/audio/bass.h"
#include "tools/assetgen/audio/drumkit.h"
#include "tools/assetgen/audio/levels.h"
#include "tools/assetgen/audio/loop.h"
#include "tools/assetgen/audio/mallet.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/music.h"

namespace assetgen::audio {

// Practice against a ball machine: patient and repetitive, a wooden ostinato
// turning over and over, but never the same bar twice in a turn of the piece
// (about 51 s, longer than most practices). F major at 112 beats per minute,
// twenty-four bars in three verses:
//   Fmaj7 | Am7 | Dm9 | Bbmaj7 | Fmaj7 | Am7 | Gm9 | C7sus4
//   Dm7 | Bbmaj7 | Gm7 | C7 | Am7 | Dm7 | Bbmaj7 | Csus4 C     softer, off the beat
//   Fmaj7 | Am7 | Dm9 | Bbmaj7 | Gm9 | Am7 | Bbmaj7 | C7sus4   the hands turn round
// The lows carry bass, kick, a low marimba and the machine's thunk every
// other bar; the highs carry the marimba's right hand, vibraphone tones and a
// ticking hat.
std::vector<SoundFile> PracticeMusic() {
  Bass bass(0.25);
  DrumKit kit;
  Mallet marimba = Mallet::Marimba();
  Mallet vibraphone = Mallet::Vibraphone();

  // Velocity and cursor carry over from one Play to the next, so a v token at the head of a verse
  // holds until another replaces it. Gate follows the last Play because it shortens only notes
  // already written: a 1.5-beat note comes down to 1.275 beats, while its start stays put.
  Score line;
  line.Play("v0.8 F2:1.5 F2:0.5 r:1 C3:1 | A1:1.5 A1:0.5 r:1 E2:1 | D2:1.5 D2:0.5 r:1 A2:1")
      .Play("Bb1:1.5 Bb1:0.5 r:1 F2:1 | F2:1.5 F2:0.5 r:0.5 A2:0.5 C3:1")
      .Play("A1:1.5 A1:0.5 r:0.5 C2:0.5 E2:1")
      .Play("G1:1.5 G1:0.5 r:1 D2:1 | C2:1.5 C2:0.5 Bb1:1 G1:1")
      .Play("v0.7 D2:1 D2:0.5 A2:0.5 r:1 F2:1 | Bb1:1 Bb1:0.5 F2:0.5 r:1 D2:1")
      .Play("G1:1 G1:0.5 D2:0.5 r:1 Bb1:1 | C2:1 C2:0.5 G2:0.5 r:1 E2:1")
      .Play("A1:1 A1:0.5 E2:0.5 r:1 C2:1 | D2:1 D2:0.5 A2:0.5 r:1 C3:1")
      .Play("Bb1:1 Bb1:0.5 F2:0.5 r:1 A2:1 | C2:1 C2:0.5 G2:0.5 Bb1:1 E2:1")
      .Play("v0.8 F2:0.5 F2:0.5 C3:1 F2:0.5 A2:0.5 C3:1 | A1:0.5 A1:0.5 E2:1 A1:0.5 C2:0.5 E2:1")
      .Play("D2:0.5 D2:0.5 A2:1 D2:0.5 F2:0.5 A2:1 | Bb1:0.5 Bb1:0.5 F2:1 Bb1:0.5 D2:0.5 F2:1")
      .Play("G1:0.5 G1:0.5 D2:1 G1:0.5 Bb1:0.5 D2:1 | A1:1 E2:0.5 A2:0.5 G2:1 E2:1")
      .Play("Bb1:1 F2:0.5 Bb2:0.5 A2:1 F2:1 | C2:0.5 C2:0.5 G2:1 C2:0.5 Bb1:0.5 G1:1")
      .Gate(0.85)
      .Humanize(41, 0.01, 0.08);
  // Both velocities are spelled out in the pattern, since a repeat starts with whatever the last
  // token left. Eight repeats make a verse of 32 beats; the middle verse kicks on the first and
  // fourth beats instead of the first and third.
  Score kick;
  kick.Repeat(8, "v0.65 kick:2 v0.5 kick:2")
      .Repeat(8, "v0.6 kick:3 v0.4 kick:1")
      .Repeat(8, "v0.65 kick:2 v0.5 kick:2")
      .Humanize(42, 0.005, 0.05);
  Score machine;
  // Bars count from 0 here. The first thunk lands at beat 4 * 1 + 2.5 = 6.5 and the last at 4 * 23
  // + 2.5 = 94.5, whose one beat still ends inside the 96.
  for (int bar = 1; bar < 24; bar += 2)
    machine.At(4 * bar + 2.5).Play("v0.7 tom:1");
  machine.Humanize(43, 0.01, 0.1);

  // Eight half-beat notes to a bar, without rests. Accent lifts the four that start on whole
  // beats, from 0.5 to 0.65 in the outer verses and from 0.45 to 0.6 in the middle one. It has to
  // come before Humanize, which moves the starts off the grid that Accent looks for.
  Score left_hand;
  left_hand.Play("v0.5 F3:0.5 C4:0.5 A3:0.5 C4:0.5 F3:0.5 C4:0.5 A3:0.5 C4:0.5")
      .Play("A3:0.5 E4:0.5 C4:0.5 E4:0.5 A3:0.5 E4:0.5 C4:0.5 E4:0.5")
      .Play("D3:0.5 A3:0.5 F3:0.5 A3:0.5 D3:0.5 A3:0.5 F3:0.5 A3:0.5")
      .Play("Bb2:0.5 F3:0.5 D3:0.5 F3:0.5 Bb2:0.5 F3:0.5 D3:0.5 F3:0.5")
      .Play("F3:0.5 A3:0.5 C4:0.5 A3:0.5 F3:0.5 A3:0.5 C4:0.5 E4:0.5")
      .Play("A3:0.5 C4:0.5 E4:0.5 C4:0.5 A3:0.5 C4:0.5 E4:0.5 G4:0.5")
      .Play("G3:0.5 D4:0.5 Bb3:0.5 D4:0.5 G3:0.5 D4:0.5 Bb3:0.5 D4:0.5")
      .Play("C3:0.5 G3:0.5 F3:0.5 G3:0.5 C3:0.5 G3:0.5 Bb3:0.5 G3:0.5")
      .Play("v0.45 D3:0.5 F3:0.5 A3:0.5 F3:0.5 D4:0.5 A3:0.5 F3:0.5 A3:0.5")
      .Play("Bb2:0.5 D3:0.5 F3:0.5 D3:0.5 Bb3:0.5 F3:0.5 D3:0.5 F3:0.5")
      .Play("G2:0.5 Bb2:0.5 D3:0.5 Bb2:0.5 G3:0.5 D3:0.5 Bb2:0.5 D3:0.5")
      .Play("C3:0.5 E3:0.5 G3:0.5 E3:0.5 Bb3:0.5 G3:0.5 E3:0.5 G3:0.5")
      .Play("A2:0.5 C3:0.5 E3:0.5 C3:0.5 A3:0.5 E3:0.5 C3:0.5 E3:0.5")
      .Play("D3:0.5 F3:0.5 A3:0.5 F3:0.5 C4:0.5 A3:0.5 F3:0.5 A3:0.5")
      .Play("Bb2:0.5 D3:0.5 F3:0.5 D3:0.5 A3:0.5 F3:0.5 D3:0.5 F3:0.5")
      .Play("C3:0.5 F3:0.5 G3:0.5 F3:0.5 C4:0.5 G3:0.5 E3:0.5 G3:0.5")
      .Play("v0.5 F3:0.5 C4:0.5 F4:0.5 G4:0.5 F4:0.5 C4:0.5 A3:0.5 C4:0.5")
      .Play("A2:0.5 E3:0.5 A3:0.5 B3:0.5 A3:0.5 E3:0.5 C3:0.5 E3:0.5")
      .Play("D3:0.5 A3:0.5 D4:0.5 E4:0.5 D4:0.5 A3:0.5 F3:0.5 A3:0.5")
      .Play("Bb2:0.5 F3:0.5 Bb3:0.5 C4:0.5 Bb3:0.5 F3:0.5 D3:0.5 F3:0.5")
      .Play("G2:0.5 D3:0.5 G3:0.5 A3:0.5 G3:0.5 D3:0.5 Bb2:0.5 D3:0.5")
      .Play("A2:0.5 C3:0.5 E3:0.5 G3:0.5 A3:0.5 G3:0.5 E3:0.5 C3:0.5")
      .Play("Bb2:0.5 D3:0.5 F3:0.5 A3:0.5 Bb3:0.5 A3:0.5 F3:0.5 D3:0.5")
      .Play("C3:0.5 G3:0.5 C4:0.5 D4:0.5 C4:0.5 G3:0.5 F3:0.5 Bb3:0.5")
      .Accent(1, 0.15)
      .Humanize(44, 0.015, 0.12);

  // Accents 1.5 beats apart group the half-beats in threes against the four-beat bar. They fall at
  // 0, 1.5 and 3 in the first bar, at 0.5, 2 and 3.5 in the second, at 1 and 2.5 in the third, and
  // line up with the bar again after 12 beats.
  Score right_hand;
  right_hand.Play("v0.45 C5:0.5 E5:0.5 A5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:0.5 E5:0.5")
      .Play("C5:0.5 E5:0.5 G5:0.5 E5:0.5 C5:0.5 E5:0.5 A5:0.5 E5:0.5")
      .Play("D5:0.5 F5:0.5 A5:0.5 F5:0.5 D5:0.5 F5:0.5 E5:0.5 F5:0.5")
      .Play("D5:0.5 F5:0.5 A5:0.5 F5:0.5 D5:0.5 F5:0.5 C6:0.5 A5:0.5")
      .Play("A4:0.5 C5:0.5 F5:0.5 C5:0.5 A4:0.5 C5:0.5 E5:0.5 C5:0.5")
      .Play("E5:0.5 G5:0.5 C6:0.5 G5:0.5 E5:0.5 G5:0.5 B5:0.5 G5:0.5")
      .Play("D5:0.5 F5:0.5 A5:0.5 F5:0.5 Bb4:0.5 D5:0.5 F5:0.5 D5:0.5")
      .Play("C5:0.5 F5:0.5 G5:0.5 Bb5:0.5 G5:0.5 F5:0.5 D5:0.5 G4:0.5")
      .Play("v0.4 A5:1 F5:0.5 D5:0.5 r:0.5 E5:0.5 F5:1 | D5:1 F5:0.5 Bb5:0.5 r:0.5 A5:0.5 F5:1")
      .Play("Bb5:1 G5:0.5 D5:0.5 r:0.5 F5:0.5 G5:1 | E5:1 G5:0.5 Bb5:0.5 r:0.5 G5:0.5 E5:1")
      .Play("C6:1 A5:0.5 E5:0.5 r:0.5 G5:0.5 A5:1 | F5:1 A5:0.5 C6:0.5 r:0.5 A5:0.5 D5:1")
      .Play("D6:1 A5:0.5 F5:0.5 r:0.5 D5:0.5 F5:1 | G5:1 F5:0.5 E5:0.5 r:0.5 D5:0.5 C5:1")
      .Play("v0.45 F5:0.5 E5:0.5 C5:0.5 A4:0.5 C5:0.5 E5:0.5 F5:0.5 G5:0.5")
      .Play("A5:0.5 G5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:0.5 A5:0.5 B5:0.5")
      .Play("F5:0.5 E5:0.5 D5:0.5 A4:0.5 D5:0.5 E5:0.5 F5:0.5 A5:0.5")
      .Play("F5:0.5 D5:0.5 Bb4:0.5 A4:0.5 Bb4:0.5 D5:0.5 F5:0.5 A5:0.5")
      .Play("A5:0.5 F5:0.5 D5:0.5 Bb4:0.5 D5:0.5 F5:0.5 G5:0.5 A5:0.5")
      .Play("G5:0.5 E5:0.5 C5:0.5 A4:0.5 C5:0.5 E5:0.5 G5:0.5 C6:0.5")
      .Play("A5:0.5 F5:0.5 D5:0.5 Bb4:0.5 D5:0.5 F5:0.5 A5:0.5 C6:0.5")
      .Play("Bb5:0.5 G5:0.5 F5:0.5 C5:0.5 D5:0.5 F5:0.5 G5:0.5 Bb5:0.5")
      .Accent(1.5, 0.2)
      .Humanize(45, 0.015, 0.12);
  // The long notes get the loosest timing of the piece: 0.03 beats at 112 beats per minute is
  // about 16 ms, against under 3 ms for the kick.
  Score tones;
  tones.Play("v0.5 A5:4 | G5:4 | F5:4 | D5:2 F5:2 | C6:2 A5:2 | C6:4 | Bb5:4 | G5:4")
      .Play("v0.45 F5:4 | D5:4 | D5:2 Bb4:2 | E5:4 | E5:4 | F5:2 A5:2 | F5:4 | E5:2 G5:2")
      .Play("v0.5 C6:4 | C6:2 B5:2 | A5:4 | F5:2 D5:2 | D5:4 | E5:4 | D5:2 F5:2 | G5:2 Bb5:2")
      .Humanize(46, 0.03, 0.1);
  // One repeat is a single beat, so 32 of them make a verse; the tick off the beat has twice the
  // velocity of the one on it.
  Score ticks;
  ticks.Repeat(32, "v0.2 hat:0.5 v0.4 hat:0.5")
      .Repeat(32, "v0.15 shaker:0.5 v0.3 shaker:0.5")
      .Repeat(32, "v0.2 hat:0.5 v0.4 hat:0.5")
      .Humanize(47, 0.01, 0.2);

  // The beat count has to agree with the parts above: 24 bars of four beats.
  Loop loop(112, 96);
  std::vector<SoundFile> files;
  // The instruments are passed by address, so they have to outlive the render. Kick and machine
  // share a kit but stay separate parts, so that their figures can differ.
  files.push_back({"scene02_lows.wav", loop.Render({
                                           {&bass, line, 0.8, 0.0, 0.0, 0.05, 301},
                                           {&kit, kick, 0.75, 0.0, 0.0, 0.08, 302},
                                           {&kit, machine, 0.6, 0.35, 0.0, 0.45, 303},
                                           {&marimba, left_hand, 0.7, -0.2, 0.15, 0.3, 304},
                                       })});
  files.push_back({"scene02_highs.wav", loop.Render({
                                            {&marimba, right_hand, 0.7, 0.2, 0.2, 0.3, 305},
                                            {&vibraphone, tones, 0.35, -0.1, 0.1, 0.6, 306},
                                            {&kit, ticks, 0.6, 0.4, 0.1, 0.15, 307},
                                        })});
  // The figures follow the order of the pushes, lows first, so swapping the two files means
  // swapping these as well.
  Balance(files, {-19, -21});
  // A breather between the two louder matches.
  Level(files, {{1, 1}}, kPracticeLevel, kMusicCeiling);
  return files;
}

}  // namespace assetgen::audio
