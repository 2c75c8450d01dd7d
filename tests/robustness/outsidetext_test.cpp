// Text from outside the game in its messages: a path with a newline and an escape sequence in
// it, thousands of characters long, given to each flag that takes a path, as a flag itself, and
// as the settings folder the environment names. Each gives its one line, with the control
// bytes escaped and no more than 80 characters of the path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "robustness/gamerun.h"
#include "robustness/panelclicks.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

// The path as a flag's value, as an argument of its own after the flag's text, or as the
// settings folder.
enum class Given { kValue, kArgument, kEnvironment };

struct OutsideTextCase {
  const char* name;
  Given given;
  const char* flag;
  int status;
  // What the line about the path says.
  const char* says;
  // Lines on standard error: the message, and for a bad command line the hint.
  std::size_t lines;
};

void PrintTo(const OutsideTextCase& row, std::ostream* out) {
  *out << row.name;
}

const OutsideTextCase kCases[] = {
    {"DataFolder", Given::kValue, "--data", 1, "no game data", 1},
    {"InputFile", Given::kValue, "--input", 2, "cannot read input file", 1},
    {"SettingsFile", Given::kValue, "--settings", 2, "--settings cannot write", 1},
    {"RecordFile", Given::kValue, "--record", 2, "--record cannot write", 1},
    {"SoundRecording", Given::kValue, "--record-audio", 2, "--record-audio cannot write", 1},
    {"Screenshot", Given::kValue, "--screenshot", 2, "--screenshot cannot write", 1},
    {"UnknownFlag", Given::kArgument, "--", 2, "unknown flag", 2},
    {"StrayWord", Given::kArgument, "", 2, "unexpected argument", 2},
    {"SettingsFolderFromTheEnvironment", Given::kEnvironment, nullptr, 1, "cannot read", 1},
};

// A line break and a sequence that clears a terminal, then folders of 200 characters to
// 5000 in all, past what a path may be.
std::string HostilePath() {
  std::string path = "bad\nline\x1b[2J";
  for (int i = 0; i < 25; ++i)
    path += "/" + std::string(200, 'x');
  return path;
}

class OutsideText : public ::testing::TestWithParam<OutsideTextCase> {
 protected:
  TemporaryFolder scratch{"veltrane-outside"};
  const fs::path folder = scratch.Path();
};

TEST_P(OutsideText, IsQuotedShortAndEscaped) {
  const OutsideTextCase& row = GetParam();
  const std::string path = HostilePath();
  GameRun run(folder);
  run.WorkingFolder(folder);
  std::vector<std::string> arguments = {
      "--scene",  "8",  "--autoplay=quit", "--fixed-clock", "--uncapped", "--seed", "1",
      "--frames", "30", "--mute"};
  switch (row.given) {
    case Given::kValue:
      arguments.insert(arguments.end(),
                       {row.flag, std::string(row.flag) == "--screenshot" ? "10:" + path : path});
      break;
    case Given::kArgument:
      arguments.push_back(row.flag + path);
      break;
    case Given::kEnvironment: {
      // The settings are saved from the panels, to a path too long to be a file.
      const std::string base = (folder / path).string();
      run.Environment("XDG_DATA_HOME", base).Environment("XDG_CONFIG_HOME", base);
      std::ofstream(folder / "input.txt")
          << PanelClicks::OpenAndPress(10, PanelClicks::Button::kSave);
      arguments.insert(arguments.end(), {"--input", (folder / "input.txt").string()});
      break;
    }
  }

  const GameRun::Result result = run.Play(arguments);

  EXPECT_EQ(result.status, row.status) << result.Describe();
  ASSERT_EQ(result.messages.size(), row.lines) << "a line broken by the path?\n"
                                               << result.Describe();
  const std::string& line = result.messages[0];
  EXPECT_NE(line.find(row.says), std::string::npos) << line;
  EXPECT_NE(line.find("bad\\x0aline\\x1b[2J"), std::string::npos) << line;
  EXPECT_TRUE(std::none_of(result.err.begin(), result.err.end(), [](char c) {
    return (c > 0 && c < 0x20 && c != '\n') || c == 0x7f;
  })) << "a raw control byte";
  EXPECT_EQ(line.find(std::string(81, 'x')), std::string::npos) << "more than 80 characters";
  EXPECT_LT(line.size(), 400u) << line;
}

INSTANTIATE_TEST_SUITE_P(Table, OutsideText, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutsideTextCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
