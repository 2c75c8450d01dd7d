#include "kit/sound/vorbisstream.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/sound/ofsoundplayer.h"
#include "kit/sound/soundfile.h"
#include "soundfixtures.h"

using namespace soundtest;

namespace {

double rmsOf(const std::vector<short>& samples) {
  double sum = 0;
  for (short s : samples)
    sum += (s / 32768.0) * (s / 32768.0);
  return std::sqrt(sum / std::max<std::size_t>(1, samples.size()));
}

double decibels(double ratio) {
  return 20 * std::log10(ratio);
}

// A sound the game names as a WAV and finds stored as Ogg Vorbis plays the same: every frame,
// at its rate and level, on both channels, from any place.
struct Stored {
  const char* name;
  int channels;
  bool wavToo;  // the WAV is there as well, and is what is read
};

class CompressedSound : public SoundTest, public testing::WithParamInterface<Stored> {};

TEST_P(CompressedSound, ReadsAsItsWav) {
  const Stored& stored = GetParam();
  const long long frames = kRate / 2;
  writeOggTone(file("tone.ogg"), frames, 441.0, 0.5, stored.channels);
  if (stored.wavToo)
    writeTone(file("tone.wav"), frames / 2, 441.0, 0.25, stored.channels);
  std::string error;
  std::unique_ptr<SoundFile> sound = SoundFile::open(file("tone.wav"), error);
  ASSERT_TRUE(sound) << error;
  EXPECT_EQ(sound->rate(), kRate);
  EXPECT_EQ(sound->mono(), stored.channels == 1);
  EXPECT_EQ(sound->frames(), stored.wavToo ? frames / 2 : frames);
  std::vector<short> left, right;
  EXPECT_EQ(sound->read(frames, left, right), sound->frames());
  const double amplitude = stored.wavToo ? 0.25 : 0.5;
  EXPECT_NEAR(decibels(rmsOf(left) / (amplitude / std::sqrt(2.0))), 0.0, 0.5);
  if (stored.channels == 2) {
    EXPECT_NEAR(decibels(rmsOf(right) / rmsOf(left)), decibels(0.5), 0.5);
  }
  // From the middle, the same samples as read straight through, to the compression's error.
  std::vector<short> middle, unused;
  ASSERT_TRUE(sound->seek(sound->frames() / 2));
  ASSERT_GT(sound->read(100, middle, unused), 0);
  for (std::size_t i = 0; i < middle.size(); ++i)
    EXPECT_NEAR(middle[i], left[sound->frames() / 2 + i], 400) << i;
}

INSTANTIATE_TEST_SUITE_P(Files, CompressedSound,
                         testing::Values(Stored{"Mono", 1, false}, Stored{"Stereo", 2, false},
                                         Stored{"BesideItsWav", 1, true}),
                         [](const testing::TestParamInfo<Stored>& info) {
                           return std::string(info.param.name);
                         });

// Damaged compressed sounds: the reason, no sound, and the next one plays.
struct Damage {
  const char* name;
  int keptBytes;  // of a good file; -1: a page header then garbage
};

class DamagedCompressedSound : public SoundTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedCompressedSound, IsRefusedWithItsReason) {
  writeOggTone(file("good.ogg"), kRate / 4, 441.0, 0.5);
  const std::string good = readBytes(file("good.ogg"));
  const int kept = GetParam().keptBytes;
  writeBytes(file("bad.ogg"), kept < 0 ? std::string("OggS\0\x02garbage, not a page", 26)
                                       : good.substr(0, static_cast<std::size_t>(kept)));
  std::string error;
  EXPECT_FALSE(SoundFile::open(file("bad.wav"), error));
  EXPECT_FALSE(error.empty());
  ofSoundPlayer player;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(player.loadSound(file("bad.wav"), false));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("bad.wav"), std::string::npos) << said;
  EXPECT_TRUE(player.loadSound(file("good.ogg"), true));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedCompressedSound,
                         testing::Values(Damage{"Garbage", -1}, Damage{"HeaderCutShort", 40},
                                         Damage{"CommentsCutShort", 120}),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
