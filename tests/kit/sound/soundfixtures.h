#pragma once
// Small sound files made on the spot for the sound tests, and a reader for recordings.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temporaryfolder.h"

namespace soundtest {

constexpr int kRate = 44100;
constexpr int kFramesPerUpdate = 735;

// A sine of `frequency` Hz at `amplitude` (full scale 1), 16-bit at 44.1 kHz. With two
// channels the right one is the left one at half the amplitude, so that a test can tell
// them apart.
void writeTone(const std::string& path, long long frames, double frequency, double amplitude,
               int channels = 1);
// The same mono sine stored as 32-bit float samples.
void writeFloatTone(const std::string& path, long long frames, double frequency, double amplitude);
// The same sine (two channels as writeTone's) compressed as Ogg Vorbis.
void writeOggTone(const std::string& path, long long frames, double frequency, double amplitude,
                  int channels = 1);
// A 50 ms click: a 1 kHz tone that decays to nothing.
void writeClick(const std::string& path, double amplitude);
void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

struct Recording {
  int channels = 0;
  int rate = 0;
  long long frames = 0;
  std::vector<float> samples;  // interleaved

  float at(long long frame, int channel) const { return samples[frame * channels + channel]; }
  // Root mean square of one channel over [first, first + count).
  double rms(int channel, long long first, long long count) const;
  double peak(long long first, long long count) const;
};
Recording readRecording(const std::string& path);

// Each test gets a folder of its own (removed afterwards) and leaves the sound system as it
// found it: shut down, on the default device, unmuted.
class SoundTest : public testing::Test {
 protected:
  void TearDown() override;
  std::string file(const std::string& name) const { return folder_ + "/" + name; }

  TemporaryFolder scratch_{"kit_sound"};
  const std::string folder_ = scratch_.Path().string();
};

}  // namespace soundtest
