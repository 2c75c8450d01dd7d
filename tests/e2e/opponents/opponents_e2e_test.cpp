// The real game from the ten opponents on, played by the bot: it beats all
// ten by itself and the game moves on to the next chapter card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/gameprocess.h"

namespace {

// Frames the bot may take for the whole match: several times what it needs.
constexpr int kFrameLimit = 30000;

struct MatchRun {
  std::vector<std::string> trace;  // the "scene ..." lines up to the next chapter
  bool reached_next_chapter = false;
};

bool NextChapter(const std::string& line) {
  return line.rfind("scene 5 chapter2 ", 0) == 0;
}

// Plays the match and stops the game as soon as the trace shows the next
// chapter card (or the game ends by itself).
MatchRun PlayMatch(unsigned seed) {
  GameProcess game;
  game.StopWhen(NextChapter);
  const GameProcess::Output output = game.Run(
      {"--scene", "4", "--autoplay", "--fixed-clock", "--uncapped", "--mute", "--trace",
       "--no-draw", "--seed", std::to_string(seed), "--frames", std::to_string(kFrameLimit)});
  MatchRun run;
  for (const std::string& line : GameProcess::Lines(output.err)) {
    if (line.rfind("scene ", 0) != 0)
      continue;
    run.trace.push_back(line);
    if (NextChapter(line)) {
      run.reached_next_chapter = true;
      break;
    }
  }
  return run;
}

class BotBeatsTheTenOpponents : public ::testing::TestWithParam<unsigned> {};

TEST_P(BotBeatsTheTenOpponents, AndTheGameMovesOnToTheNextChapter) {
  const MatchRun run = PlayMatch(GetParam());
  ASSERT_TRUE(run.reached_next_chapter) << "seed " << GetParam();
  ASSERT_EQ(run.trace.size(), 2u);
  EXPECT_EQ(run.trace[0], "scene 4 scene3 frame 0");
  EXPECT_EQ(run.trace[1].rfind("scene 5 chapter2 frame ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotBeatsTheTenOpponents, ::testing::Values(1u, 2u, 3u));

}  // namespace
