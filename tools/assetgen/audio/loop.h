#pragma once
#include <cstdint>
#include <vector>

#include "tools/assetgen/audio/score.h"
#include "tools/assetgen/audio/track.h"

namespace assetgen::audio {

class Instrument;

// One looping music file: parts (an instrument playing a score) rendered at a
// tempo into a stereo track of exactly `beats` beats, with a shared room.
// Everything that rings past the end (notes, echoes) is folded back onto the
// start, so the file joins itself seamlessly and sounds, from its first
// sample, as it does on its second time round.
//
//   Loop loop(100, 32);
//   Track music = loop.Render({{&bass, bass_score, 0.8, -0.1, 0, 0.1, 1}});
class Loop {
 public:
  struct Part {
    const Instrument* instrument;
    Score score;
    double gain;
    double pan;     // [-1, 1]
    double spread;  // each note's pan wanders by up to this much
    double reverb;  // send to the room
    std::uint64_t seed;
  };

  Loop(double beats_per_minute, int beats);

  std::size_t Frames() const;
  Track Render(const std::vector<Part>& parts) const;

 private:
  double frames_per_beat;
  int beats;
};

}  // namespace assetgen::audio
