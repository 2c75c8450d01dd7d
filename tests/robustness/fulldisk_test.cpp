// Every output on a disk with no room left: the screenshot, the sound and input recordings
// and the settings save each say so on one line, leave no half-written file, and the run
// ends with status 1 instead of 0. The disk is a small tmpfs filled to the brim, so the
// test needs the right to mount one (root, as in CI); elsewhere it is skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "robustness/gamerun.h"
#include "robustness/outputrun.h"
#include "robustness/smalldisk.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

struct FullDiskCase {
  const char* name;
  Output output;
  const char* file;
  // Room left on the disk, so that the big outputs fill it part way through.
  std::uintmax_t room;
};

void PrintTo(const FullDiskCase& row, std::ostream* out) {
  *out << row.name;
}

const FullDiskCase kCases[] = {
    {"Screenshot", Output::kScreenshot, "shot.png", 32768},
    {"SoundRecording", Output::kSoundRecording, "run.wav", 32768},
    {"InputRecording", Output::kInputRecording, "run.txt", 0},
    {"SettingsSave", Output::kSettingsSave, "settings.xml", 0},
};

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {
 protected:
  void SetUp() override {
    if (!small_disk.Mounted())
      GTEST_SKIP() << small_disk.Why();
  }

  TemporaryFolder scratch{"veltrane-fulldisk"};
  const fs::path folder = scratch.Path();
  const fs::path disk = folder / "disk";
  SmallDisk small_disk{disk, GetParam().room};
};

TEST_P(FullDisk, SaysSoLeavesNoHalfFileAndEndsWithStatusOne) {
  const FullDiskCase& row = GetParam();
  const fs::path file = disk / row.file;
  const GameRun::Result result = GameRun(folder).Play(OutputArguments(row.output, file, folder));

  EXPECT_EQ(result.status, 1) << result.Describe();
  ASSERT_EQ(result.messages.size(), 1u) << result.Describe();
  EXPECT_NE(result.messages[0].find(file.string()), std::string::npos) << result.messages[0];
  ASSERT_FALSE(result.trace.empty());
  EXPECT_EQ(result.trace.back(), "exit frame 60") << "the game played on";
  for (const auto& entry : fs::directory_iterator(disk)) {
    EXPECT_EQ(entry.path().filename(), "filler") << "left behind: " << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, FullDisk, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FullDiskCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
