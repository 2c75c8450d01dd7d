// The real game played from its first frame to its last by the autoplay bot:
// every slot in order, the soundtrack in its order, and the two answers at the
// end (play again, or quit with status 0 and nothing but the trace on stderr).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/gameprocess.h"

namespace {

const char* const kSlotNames[] = {"introduction", "story",  "scene1",   "chapter1", "scene3",
                                  "chapter2",     "scene2", "chapter3", "scene4",   "scene5"};

// The looping songs of the soundtrack, in the order the schedule starts them.
const std::vector<std::string> kSongs = {"intro_loop.wav",  "scene1loop1.wav",  "scene1loop2.wav",
                                         "scene1loop3.wav", "scene02_lows.wav", "scene02_highs.wav",
                                         "treeloop1.wav",   "treeloop2.wav",    "treeloop3.wav"};

struct Playthrough {
  int status = -1;
  std::vector<std::string> err;
  std::vector<std::string> out;
};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

// Runs the game on the null audio driver. With `until_second_opening`, the
// game is asked to close (as the window manager would) once the opening scene
// has started for the second time.
Playthrough Play(const std::vector<std::string>& arguments, bool until_second_opening) {
  GameProcess game;
  if (until_second_opening) {
    game.StopWhen([openings = 0](const std::string& line) mutable {
      if (StartsWith(line, "scene 0 introduction "))
        ++openings;
      return openings == 2;
    });
  }
  const GameProcess::Output output = game.Run(arguments);
  Playthrough run;
  run.status = output.status;
  run.err = GameProcess::Lines(output.err);
  run.out = GameProcess::Lines(output.out);
  return run;
}

std::vector<std::string> Arguments(const std::string& autoplay, int seed) {
  return {autoplay,  "--fixed-clock", "--uncapped", "--mute",
          "--trace", "--no-draw",     "--seed",     std::to_string(seed)};
}

// The slots the trace shows starting, in order.
std::vector<int> SlotsStarted(const Playthrough& run) {
  std::vector<int> slots;
  for (const std::string& line : run.err) {
    int slot = -1;
    char name[32] = {};
    long long frame = 0;
    if (std::sscanf(line.c_str(), "scene %d %31s frame %lld", &slot, name, &frame) == 3) {
      EXPECT_TRUE(slot >= 0 && slot < 10 && kSlotNames[slot] == std::string(name)) << line;
      slots.push_back(slot);
    }
  }
  return slots;
}

// Each song's first start, in order.
std::vector<std::string> SongsStarted(const Playthrough& run) {
  std::vector<std::string> songs;
  for (const std::string& line : run.out) {
    if (!StartsWith(line, "Playing "))
      continue;
    const std::string file = line.substr(8);
    const bool song = std::find(kSongs.begin(), kSongs.end(), file) != kSongs.end();
    if (song && std::find(songs.begin(), songs.end(), file) == songs.end())
      songs.push_back(file);
  }
  return songs;
}

long long FrameOf(const std::string& line) {
  return std::atoll(line.substr(line.rfind(' ') + 1).c_str());
}

TEST(WholeGame, TheBotPlaysEverySlotAndStartsOverWithTheSoundtrackInOrder) {
  const Playthrough run = Play(Arguments("--autoplay", 1), true);
  EXPECT_EQ(SlotsStarted(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  EXPECT_EQ(SongsStarted(run), kSongs);
}

class QuitAnswer : public ::testing::TestWithParam<int> {};

TEST_P(QuitAnswer, EndsTheGameAfterTheEndingWithStatusZero) {
  const Playthrough run = Play(Arguments("--autoplay=quit", GetParam()), false);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(SlotsStarted(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(SongsStarted(run), kSongs);
  // Nothing on standard error but the trace, which ends with the checksum and
  // the exit frame after the ending has started.
  ASSERT_GE(run.err.size(), 3u);
  for (const std::string& line : run.err) {
    const bool trace = StartsWith(line, "scene ") || StartsWith(line, "checksum ") ||
                       StartsWith(line, "exit frame ");
    EXPECT_TRUE(trace) << line;
  }
  const std::string& last = run.err.back();
  ASSERT_TRUE(StartsWith(last, "exit frame ")) << last;
  ASSERT_TRUE(StartsWith(run.err[run.err.size() - 2], "checksum ")) << run.err[run.err.size() - 2];
  const std::string& ending = run.err[run.err.size() - 3];
  ASSERT_TRUE(StartsWith(ending, "scene 9 scene5 frame ")) << ending;
  EXPECT_GT(FrameOf(last), FrameOf(ending));
}

INSTANTIATE_TEST_SUITE_P(Seeds, QuitAnswer, ::testing::Values(1, 2));

}  // namespace
