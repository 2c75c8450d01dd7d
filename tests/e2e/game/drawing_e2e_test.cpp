// Drawing never changes the game: the bot plays the tree people to the same frames and the
// same end state whether every frame is drawn, none is, or only the screenshots are. The
// tree people are where drawing randomises most: their pictures tremble and the court shakes
// in every drawn frame of a rise.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/gameprocess.h"

namespace {

std::string Play(const GameProcess& game, int frames, const std::string& drawing) {
  const GameProcess::Output run =
      game.Run("--scene 8 --autoplay --fixed-clock --uncapped --mute --trace --seed 3 --frames " +
               std::to_string(frames) + " " + drawing);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.err;
}

TEST(Drawing, PlaysTheSameGameHoweverOftenFramesAreDrawn) {
  GameProcess game;
  std::string screenshots = "--no-draw";
  for (int frame = 50; frame < 7400; frame += 97) {
    screenshots += " --screenshot " + std::to_string(frame) + ":" + game.File("shot.png");
  }
  struct Case {
    const char* name;
    // Drawing every frame is slow under a software renderer: the first rises only.
    int frames;
    std::string drawing;
  };
  const Case cases[] = {
      {"every frame drawn", 900, ""},
      // To the ending and on into the opening.
      {"a screenshot every 97 frames", 7400, screenshots},
  };
  std::vector<std::future<std::string>> undrawn, drawn;
  for (const Case& c : cases) {
    undrawn.push_back(std::async(std::launch::async, Play, std::cref(game), c.frames, "--no-draw"));
    drawn.push_back(std::async(std::launch::async, Play, std::cref(game), c.frames, c.drawing));
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string expected = undrawn[i].get();
    EXPECT_NE(expected.find("checksum "), std::string::npos) << expected;
    EXPECT_EQ(drawn[i].get(), expected) << cases[i].name;
  }
}

}  // namespace
