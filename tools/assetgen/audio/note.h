#pragma once

namespace assetgen::audio {

// One note of a score, placed in beats; pitch is a MIDI number (for drums it
// names the drum).
struct Note {
  double beat;
  double beats;
  int pitch;
  double velocity;
};

}  // namespace assetgen::audio
