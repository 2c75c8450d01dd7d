// The bot plays the whole game on the real binary without ever needing the next-scene key:
// answering n at the end quits with status 0, the same frame for frame whether or not there
// is an audio device; answering y goes round to the introduction again. The whole-game e2e
// test plays seed 1 both ways; these take other seeds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "robustness/gamerun.h"
#include "scene/controller.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The key events of a --record file: the bot's play. (Mouse lines also carry what the shared
// virtual display sends the window, such as the pointer met when a window opens or closes.)
std::string KeyEvents(const fs::path& record) {
  std::ifstream in(record);
  std::string keys;
  for (std::string line; std::getline(in, line);) {
    if (line.find(" key ") != std::string::npos)
      keys += line + "\n";
  }
  return keys;
}

// Presses of the next-scene key in a --record file.
int NextScenePresses(const fs::path& record) {
  const std::regex press("[0-9]+ key " + std::to_string(Controller::kNextKey) + " down");
  std::ifstream in(record);
  int presses = 0;
  for (std::string line; std::getline(in, line);)
    presses += std::regex_match(line, press);
  return presses;
}

class Playthrough : public ::testing::Test {
 protected:
  fs::path Folder(const std::string& name) {
    fs::create_directories(folder / name);
    return folder / name;
  }

  TemporaryFolder scratch{"veltrane-play"};
  const fs::path folder = scratch.Path();
};

// Mid-rally in the first match and among the ten opponents.
constexpr long long kShotFrames[] = {5000, 20000};

TEST_F(Playthrough, QuitEndsTheSameWithoutAnAudioDevice) {
  // OpenAL Soft knows no such back end, so the kit finds no device at all.
  const char* const kDrivers[] = {"null", "no-such-driver"};
  std::future<GameRun::Result> runs[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path here = Folder(kDrivers[i]);
    std::vector<std::string> arguments = {
        "--autoplay=quit", "--fixed-clock", "--uncapped",
        "--no-draw",       "--seed",        "3",
        "--trace",         "--record",      (here / "record.txt").string()};
    for (long long frame : kShotFrames) {
      arguments.push_back("--screenshot");
      arguments.push_back(std::to_string(frame) + ":" +
                          (here / (std::to_string(frame) + ".png")).string());
    }
    GameRun run(here);
    run.Environment("ALSOFT_DRIVERS", kDrivers[i]);
    runs[i] = std::async(std::launch::async, [run, arguments] { return run.Play(arguments); });
  }
  const GameRun::Result with_device = runs[0].get();
  const GameRun::Result without = runs[1].get();

  ASSERT_EQ(with_device.status, 0) << with_device.Describe();
  EXPECT_TRUE(with_device.PlayedInOrderFrom(0)) << with_device.Describe();
  EXPECT_TRUE(with_device.ReachedTheEnd()) << with_device.Describe();
  EXPECT_TRUE(with_device.messages.empty()) << with_device.Describe();
  EXPECT_EQ(NextScenePresses(folder / "null" / "record.txt"), 0);

  ASSERT_EQ(without.status, 0) << without.Describe();
  EXPECT_EQ(without.messages,
            std::vector<std::string>{"veltrane: sound: no audio device: running without sound"});
  EXPECT_EQ(without.trace, with_device.trace);
  EXPECT_EQ(without.out, with_device.out);
  const std::string keys = KeyEvents(folder / "null" / "record.txt");
  EXPECT_FALSE(keys.empty());
  EXPECT_TRUE(keys == KeyEvents(folder / "no-such-driver" / "record.txt"))
      << "the bot played differently without sound";
  for (long long frame : kShotFrames) {
    const std::string name = std::to_string(frame) + ".png";
    const std::string shot = Bytes(folder / "null" / name);
    EXPECT_FALSE(shot.empty()) << name;
    EXPECT_TRUE(shot == Bytes(folder / "no-such-driver" / name)) << "frame " << frame << " differs";
  }
}

TEST_F(Playthrough, PlayAgainGoesRoundToTheIntroduction) {
  const fs::path record = folder / "record.txt";
  // Closing the window once the introduction is back ends the run; the frame cap is only a
  // backstop for a run that never gets there.
  const std::regex again("scene 0 introduction frame [1-9][0-9]*");
  GameRun run(folder);
  run.CloseWhen([&again](const std::string& line) { return std::regex_match(line, again); });
  const GameRun::Result result =
      run.Play({"--autoplay", "--fixed-clock", "--uncapped", "--mute", "--no-draw", "--seed", "2",
                "--trace", "--frames", "100000", "--record", record.string()});

  ASSERT_EQ(result.status, 0) << result.Describe();
  std::vector<unsigned> slots = result.Slots();
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  // The window closes a few frames after the introduction is back; the game may start the
  // story card in between.
  if (slots.size() > 11)
    slots.resize(11);
  EXPECT_EQ(slots, (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0})) << result.Describe();
  ASSERT_FALSE(result.trace.empty());
  EXPECT_EQ(result.trace.back().rfind("exit frame ", 0), 0u) << result.Describe();
  EXPECT_TRUE(result.messages.empty()) << result.Describe();
  EXPECT_EQ(NextScenePresses(record), 0);
}

}  // namespace
