/*
 * Turns score text into a flat list of notes. Play appends at the cursor with the current
 * velocity; the shaping methods then rewrite the notes already in the list and leave later ones
 * alone. Their order therefore matters: Accent needs starts that are still on the grid, and
 * Humanize moves them.
 */
#include "tools/assetgen/audio/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/audio/noise.h"

namespace assetgen::audio {
namespace {

const std::map<std::string, int>& Drums() {
  static const std::map<std::string, int> drums = {{"kick", 36}, {"rim", 37}, {"snare", 38},
                                                   {"hat", 42},  {"tom", 45}, {"shaker", 70}};
  return drums;
}

// stod stops at the first character it can't use, so the count must reach the end of the text:
// "1.5x" uses 3 of 4 characters and is refused.
double ParseNumber(const std::string& text, const std::string& token) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size())
    throw std::invalid_argument("bad number in score token: " + token);
  return value;
}

}  // namespace

int Score::Pitch(const std::string& name) {
  auto drum = Drums().find(name);
  if (drum != Drums().end())
    return drum->second;
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw std::invalid_argument("bad pitch: " + name);
  int pitch = kSteps[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++pitch;
    ++at;
  } else if (name[at] == 'b') {
    --pitch;
    ++at;
  }
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at])))
    throw std::invalid_argument("bad pitch: " + name);
  // The octave digit counts from -1, so Bb2 gives 11 - 1 + 12 * 3 = 46.
  return pitch + 12 * (name[at] - '0' + 1);
}

Score& Score::Play(const std::string& text) {
  std::istringstream tokens(text);
  std::string token;
  while (tokens >> token) {
    if (token == "|")
      continue;
    if (token[0] == 'v' && token.find(':') == std::string::npos) {
      velocity = ParseNumber(token.substr(1), token);
      continue;
    }
    std::size_t colon = token.find(':');
    if (colon == std::string::npos)
      throw std::invalid_argument("score token without a length: " + token);
    double beats = ParseNumber(token.substr(colon + 1), token);
    std::string pitches = token.substr(0, colon);
    if (pitches != "r") {
      std::istringstream chord(pitches);
      std::string name;
      // Chord notes share one start; the cursor moves once, after the whole token.
      while (std::getline(chord, name, '+'))
        notes.push_back({cursor, beats, Pitch(name), velocity});
    }
    cursor += beats;
  }
  return *this;
}

Score& Score::Repeat(int times, const std::string& text) {
  for (int i = 0; i < times; ++i)
    Play(text);
  return *this;
}

Score& Score::At(double beat) {
  cursor = beat;
  return *this;
}

Score& Score::Gate(double fraction) {
  for (Note& note : notes)
    note.beats *= fraction;
  return *this;
}

Score& Score::Verses(double beats, const std::vector<int>& keys) {
  // The copy is needed because the list is rebuilt. With beats 32 and keys {0, 5}, a note at beat
  // 1 with pitch 60 comes out at beats 1 and 33 with pitches 60 and 65. Empty keys leave no notes
  // and the cursor at 0.
  const std::vector<Note> verse = notes;
  notes.clear();
  for (std::size_t turn = 0; turn < keys.size(); ++turn)
    for (Note note : verse) {
      note.beat += beats * static_cast<double>(turn);
      note.pitch += keys[turn];
      notes.push_back(note);
    }
  cursor = beats * static_cast<double>(keys.size());
  return *this;
}

Score& Score::Accent(double period, double amount) {
  for (Note& note : notes) {
    // With a period of 1.5, beat 4.5 gives 3 and is accented; beat 4 gives 2.67 and is not. The
    // tolerance absorbs rounding from summed lengths.
    double steps = note.beat / period;
    if (std::fabs(steps - std::round(steps)) < 1e-9)
      note.velocity = std::min(1.0, note.velocity + amount);
  }
  return *this;
}

Score& Score::Humanize(std::uint64_t seed, double late_beats, double velocity_spread) {
  // Seeding afresh makes the result repeatable. Notes draw in list order, so inserting one changes
  // the jitter of those after it.
  Noise noise(seed);
  for (Note& note : notes) {
    note.beat += late_beats * noise.Uniform();
    note.velocity = std::clamp(note.velocity * (1 + velocity_spread * noise.Next()), 0.0, 1.0);
  }
  return *this;
}

}  // namespace assetgen::audio
