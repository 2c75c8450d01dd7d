// The real game from the first match on, played by its bot: the bot plays
// the match to its end with the arrow keys alone, and the same seed plays it
// frame for frame the same way.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "e2e/gameprocess.h"
#include "kit/of.h"
#include "support/testwindow.h"

namespace {

constexpr const char* kMatch =
    "--scene 2 --autoplay --fixed-clock --uncapped --seed 1 --trace --mute --no-draw";

class FirstMatchRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(std::getenv("DISPLAY"), nullptr) << kNoDisplay; }

  // Runs the game with the match's flags.
  GameProcess::Output Play(const std::string& arguments) const {
    return game.Run(std::string(kMatch) + " " + arguments);
  }

  GameProcess game;
};

TEST_F(FirstMatchRun, BotPlaysTheMatchToTheChapterCardWithArrowKeysAlone) {
  const std::string keys = game.File("keys.txt");
  const GameProcess::Output run = Play("--frames 8000 --record " + keys);
  ASSERT_EQ(run.status, 0);

  std::vector<std::string> trace;
  for (const std::string& line : GameProcess::Lines(run.err)) {
    if (line.rfind("scene ", 0) == 0)
      trace.push_back(line);
  }
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[0], "scene 2 scene1 frame 0");
  long long end = -1;
  ASSERT_EQ(std::sscanf(trace[1].c_str(), "scene 3 chapter1 frame %lld", &end), 1) << trace[1];
  EXPECT_GT(end, 3000) << "the lines, the rally, the turn and the title take their time";

  // Nothing else reaches the game either: not even the display's own pointer.
  int presses = 0;
  for (const std::string& line : GameProcess::Lines(GameProcess::Read(keys))) {
    long long frame = 0;
    int code = 0;
    char state[8] = {};
    ASSERT_EQ(std::sscanf(line.c_str(), "%lld key %d %7s", &frame, &code, state), 3) << line;
    if (frame >= end)
      continue;
    EXPECT_TRUE(code == OF_KEY_LEFT || code == OF_KEY_RIGHT) << line;
    presses += std::string(state) == "down";
  }
  EXPECT_GT(presses, 10) << "the bot steered";
}

TEST_F(FirstMatchRun, SameSeedPlaysTheSameFrames) {
  // Upside down with the ball on the ceiling, and with the title coming in.
  const long long frames[] = {4000, 5000};
  std::vector<std::thread> runs;
  int status[2] = {-1, -1};
  for (int run = 0; run < 2; ++run) {
    runs.emplace_back([&, run] {
      std::string shots = "--frames 5001";
      for (long long f : frames) {
        shots += " --screenshot " + std::to_string(f) + ":" +
                 game.File(std::to_string(run) + "-" + std::to_string(f) + ".png");
      }
      status[run] = Play(shots).status;
    });
  }
  for (std::thread& run : runs)
    run.join();
  ASSERT_EQ(status[0], 0);
  ASSERT_EQ(status[1], 0);

  std::vector<ofImage> first;
  for (long long f : frames) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    ofImage a, b;
    ASSERT_TRUE(a.loadImage(game.File("0-" + std::to_string(f) + ".png")));
    ASSERT_TRUE(b.loadImage(game.File("1-" + std::to_string(f) + ".png")));
    ASSERT_EQ(a.getWidth(), b.getWidth());
    ASSERT_EQ(a.getHeight(), b.getHeight());
    int differing = 0;
    for (int y = 0; y < a.getHeight(); ++y) {
      for (int x = 0; x < a.getWidth(); ++x)
        differing += a.getColor(x, y) != b.getColor(x, y);
    }
    EXPECT_EQ(differing, 0);
    first.push_back(a);
  }
  int changed = 0;
  for (int y = 0; y < first[0].getHeight(); y += 4) {
    for (int x = 0; x < first[0].getWidth(); x += 4)
      changed += first[0].getColor(x, y) != first[1].getColor(x, y);
  }
  EXPECT_GT(changed, 100) << "the match went on between the two frames";
}

}  // namespace
