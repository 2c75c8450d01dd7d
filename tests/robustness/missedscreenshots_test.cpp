// Screenshots asked for frames the run never reaches (past the frame limit, after the bot has
// quit) are failed outputs like any other: one line each, naming the file, and status 1; the
// ones whose frame comes are taken, up to the very last frame, with or without drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "robustness/gamerun.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

struct MissedCase {
  const char* name;
  // Sixty frames of a match (frames 0 to 59), or the ending until the bot quits.
  bool untilTheBotQuits;
  bool draws;
  std::vector<long long> shots;
  std::vector<long long> missed;
};

void PrintTo(const MissedCase& row, std::ostream* out) {
  *out << row.name;
}

const MissedCase kCases[] = {
    {"PastTheLastFrame", false, true, {60}, {60}},
    {"AtTheLastFrame", false, true, {59}, {}},
    {"SomeOfSeveralWithoutDrawing", false, false, {0, 59, 60, 1000}, {60, 1000}},
    {"AfterTheBotQuits", true, false, {1, 1000000}, {1000000}},
};

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class MissedScreenshot : public ::testing::TestWithParam<MissedCase> {
 protected:
  TemporaryFolder scratch{"veltrane-missed"};
  const fs::path folder = scratch.Path();
};

TEST_P(MissedScreenshot, IsToldAndFailsTheRun) {
  const MissedCase& row = GetParam();
  std::vector<std::string> arguments = {
      "--autoplay=quit", "--fixed-clock", "--uncapped", "--seed", "1", "--mute", "--trace"};
  if (row.untilTheBotQuits) {
    arguments.insert(arguments.end(), {"--scene", "9"});
  } else {
    arguments.insert(arguments.end(), {"--scene", "8", "--frames", "60"});
  }
  if (!row.draws)
    arguments.push_back("--no-draw");
  const auto shot = [this](long long frame) {
    return folder / ("shot-" + std::to_string(frame) + ".png");
  };
  for (long long frame : row.shots) {
    arguments.insert(arguments.end(),
                     {"--screenshot", std::to_string(frame) + ":" + shot(frame).string()});
  }

  const GameRun::Result result = GameRun(folder).Play(arguments);

  EXPECT_EQ(result.status, row.missed.empty() ? 0 : 1) << result.Describe();
  if (row.untilTheBotQuits) {
    EXPECT_TRUE(result.ReachedTheEnd()) << result.Describe();
  }
  ASSERT_EQ(result.messages.size(), row.missed.size()) << result.Describe();
  for (long long frame : row.shots) {
    const bool missed = std::count(row.missed.begin(), row.missed.end(), frame) > 0;
    const std::string file = shot(frame).string();
    const auto told = std::find_if(
        result.messages.begin(), result.messages.end(),
        [&](const std::string& line) { return line.find(file + ":") != std::string::npos; });
    if (missed) {
      EXPECT_FALSE(fs::exists(file));
      ASSERT_NE(told, result.messages.end()) << file << " is not named\n" << result.Describe();
      EXPECT_NE(told->find("before frame " + std::to_string(frame)), std::string::npos) << *told;
    } else {
      EXPECT_EQ(told, result.messages.end()) << *told;
      EXPECT_EQ(Bytes(file).rfind("\x89PNG", 0), 0u) << file << " was not taken";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MissedScreenshot, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MissedCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
