// Every output on a disk with no room left: the screenshot, the sound and input recordings
// and the settings save each say so on one line, leave no half-written file, and the run
// ends with status 1 instead of 0. The disk is a small tmpfs filled to the brim, so the
// test needs the right to mount one (root, as in CI); elsewhere it is skipped.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "robustness/gamerun.h"
#include "robustness/panelclicks.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

enum class Output { kScreenshot, kSoundRecording, kInputRecording, kSettingsSave };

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
    disk = folder / "disk";
    fs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) {
      GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno)
                   << "): the full-disk cases need the right to";
    }
    mounted = true;
    // Filled until the disk says no more, then the row's room given back.
    const fs::path filler = disk / "filler";
    {
      std::ofstream out(filler, std::ios::binary);
      const std::string block(4096, 'x');
      while (out.write(block.data(), std::streamsize(block.size())))
        out.flush();
    }
    fs::resize_file(filler,
                    fs::file_size(filler) - std::min(fs::file_size(filler), GetParam().room));
  }
  void TearDown() override {
    if (mounted)
      umount2(disk.c_str(), MNT_DETACH);
  }

  TemporaryFolder scratch{"veltrane-fulldisk"};
  const fs::path folder = scratch.Path();
  fs::path disk;
  bool mounted = false;
};

TEST_P(FullDisk, SaysSoLeavesNoHalfFileAndEndsWithStatusOne) {
  const FullDiskCase& row = GetParam();
  const fs::path file = disk / row.file;
  std::vector<std::string> arguments = {
      "--scene",  "8",  "--autoplay=quit", "--fixed-clock", "--uncapped", "--seed", "1",
      "--frames", "60", "--trace"};
  switch (row.output) {
    case Output::kScreenshot:
      arguments.insert(arguments.end(),
                       {"--no-draw", "--mute", "--screenshot", "30:" + file.string()});
      break;
    case Output::kSoundRecording:
      arguments.insert(arguments.end(), {"--no-draw", "--record-audio", file.string()});
      break;
    case Output::kInputRecording:
      arguments.insert(arguments.end(), {"--no-draw", "--mute", "--record", file.string()});
      break;
    case Output::kSettingsSave: {
      const fs::path input = folder / "input.txt";
      std::ofstream(input) << PanelClicks::OpenAndPress(10, PanelClicks::Button::kSave);
      arguments.insert(arguments.end(),
                       {"--mute", "--settings", file.string(), "--input", input.string()});
      break;
    }
  }

  const GameRun::Result result = GameRun(folder).Play(arguments);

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
