#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/audio/note.h"

namespace assetgen::audio {

// A part written as text, the way one would jot it down:
//   "A3:1 C4+E4:0.5 r:0.5 | v0.6 kick:1"
// Each token is pitches joined by '+' (a chord), a colon and a length in
// beats; "r" is a rest, "vX" sets the velocity of the notes that follow, "|"
// is a bar line for the reader. Pitches are names with an octave (C4 = MIDI
// 60, F#3, Bb2) or drum names (kick, rim, snare, hat, shaker, tom).
//
//   Score bass;
//   bass.Play("A2:2 E2:2").At(8).Play("F2:4");
class Score {
 public:
  // Appends the tokens at the cursor and moves the cursor past them.
  Score& Play(const std::string& text);
  // Plays the same text `times` times in a row.
  Score& Repeat(int times, const std::string& text);
  // Moves the cursor to a beat.
  Score& At(double beat);
  // Shortens every note so far to `fraction` of its length (staccato).
  Score& Gate(double fraction);
  // Plays the notes so far, one verse of `beats` beats, once for each entry of `keys` in
  // turn, each time that many semitones from where it is written (0 for a drum part): a
  // piece that goes round its keys before it comes home.
  Score& Verses(double beats, const std::vector<int>& keys);
  // Adds `amount` to the velocity of every note so far that starts on a
  // multiple of `period` beats: the pulse of a groove.
  Score& Accent(double period, double amount);
  // Shifts every note so far a little late (never early, so nothing moves
  // before the loop's start) and varies its velocity: a player's hand.
  Score& Humanize(std::uint64_t seed, double late_beats, double velocity_spread);

  const std::vector<Note>& Notes() const { return notes; }

  // MIDI number of a pitch or drum name; throws std::invalid_argument for
  // anything else, so a typo in a piece fails the generator loudly.
  static int Pitch(const std::string& name);

 private:
  std::vector<Note> notes;
  double cursor = 0;
  double velocity = 0.8;
};

}  // namespace assetgen::audio
