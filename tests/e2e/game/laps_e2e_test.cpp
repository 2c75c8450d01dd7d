// A second lap plays as the first: the bot answers y at the ending and plays the whole game
// again, every slot starts on both laps, and each scene sounds as loud the second time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/gameprocess.h"
#include "e2e/recording.h"

namespace {

constexpr int kSlots = 10;
// More than two laps take with any seed: a lap that sticks ends the run here.
constexpr int kFrameLimit = 90000;
// The page turn and the cross-fade into a scene are left out of its level.
constexpr long kSettle = 150;
// Hits and bounces differ between laps; the music must not (about ±2 dB).
constexpr double kLevelRatio = 1.25;

struct SceneStart {
  int slot;
  long frame;
};

std::vector<SceneStart> Starts(const std::string& err) {
  std::vector<SceneStart> starts;
  for (const std::string& line : GameProcess::Lines(err)) {
    int slot = -1;
    char name[32] = {};
    long frame = 0;
    if (std::sscanf(line.c_str(), "scene %d %31s frame %ld", &slot, name, &frame) == 3) {
      starts.push_back({slot, frame});
    }
  }
  return starts;
}

class TwoLaps : public ::testing::TestWithParam<int> {};

TEST_P(TwoLaps, EverySceneStartsAndSoundsAsOnTheFirstLap) {
  GameProcess game;
  game.StopWhen([openings = 0](const std::string& line) mutable {
    if (line.rfind("scene 0 introduction ", 0) == 0)
      ++openings;
    return openings == 3;
  });
  const std::string wav = game.File("laps.wav");
  const GameProcess::Output run = game.Run(
      {"--autoplay", "--fixed-clock", "--uncapped", "--no-draw", "--trace", "--seed",
       std::to_string(GetParam()), "--frames", std::to_string(kFrameLimit), "--record-audio", wav});
  const std::vector<SceneStart> starts = Starts(run.err);
  std::vector<int> slots;
  for (const SceneStart& start : starts)
    slots.push_back(start.slot);
  ASSERT_EQ(slots,
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}))
      << run.err;

  const Recording mix = Recording::Read(wav);
  ASSERT_EQ(mix.channels, 2);
  for (int slot = 0; slot < kSlots; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const SceneStart first = starts[slot], second = starts[slot + kSlots];
    // The same stretch of each lap's scene: as long as the shorter of the two.
    const long length = std::min(starts[slot + 1].frame - first.frame,
                                 starts[slot + kSlots + 1].frame - second.frame);
    const long settle = std::min(kSettle, length / 2);
    const double lap1 = mix.Rms(first.frame + settle, first.frame + length);
    const double lap2 = mix.Rms(second.frame + settle, second.frame + length);
    EXPECT_GT(lap1, 0.01);
    EXPECT_LT(lap2, lap1 * kLevelRatio);
    EXPECT_GT(lap2, lap1 / kLevelRatio);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TwoLaps, ::testing::Values(1, 2, 3));

}  // namespace
