#pragma once
// What --record-audio wrote, read back whole: interleaved samples in [-1, 1], in game frames
// of 735 mixed frames (1/60 s at 44.1 kHz).
//
//   const Recording mix = Recording::Read(game.File("mix.wav"));
//   EXPECT_GT(mix.Rms(100, 180), 0.02);

#include <string>
#include <vector>

struct Recording {
  static constexpr long kSamplesPerFrame = 735;

  // Empty (no channels) when the file cannot be read.
  static Recording Read(const std::string& path);

  long Frames() const { return channels == 0 ? 0 : long(samples.size()) / channels; }
  // Loudness of the game frames [first, last).
  double Rms(long first, long last) const;

  int channels = 0;
  std::vector<float> samples;
};
