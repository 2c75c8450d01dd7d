// The practice played by the bot in the real game: it ends by itself once
// enough balls rest on the far half, and the next slot starts.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2e/gameprocess.h"
#include "kit/of.h"

namespace {

TEST(PracticeE2E, BotFillsTheFarHalfAndReachesTheNextSlot) {
  GameProcess game;
  const std::string shot = game.File("court.png");
  // The machine has fired 1200 balls by frame 1681; the bot takes some
  // hundreds of frames more. The frame cap only bounds a broken run.
  const GameProcess::Output run = game.Run(
      "--scene 6 --autoplay --fixed-clock --uncapped --seed 1 --trace --mute --no-draw"
      " --frames 3300 --screenshot 1500:" +
      shot);
  EXPECT_EQ(run.status, 0);
  const std::string& trace = run.err;

  std::smatch started, ended;
  ASSERT_TRUE(std::regex_search(trace, started, std::regex("scene 6 scene2 frame (\\d+)")))
      << trace;
  ASSERT_TRUE(std::regex_search(trace, ended, std::regex("scene 7 chapter3 frame (\\d+)")))
      << trace;
  EXPECT_EQ(std::stoi(started[1]), 0);
  const int end_frame = std::stoi(ended[1]);
  EXPECT_GT(end_frame, 481 + 1200) << "ended before 1200 balls could have been fired";
  EXPECT_EQ(trace.find("scene 6 scene2", started.position() + 1), std::string::npos)
      << "never restarted";

  // Some 1000 balls are out by frame 1500: black discs fly and pile up well
  // above the floor, where the picture itself has no pure black.
  ofImage picture;
  ASSERT_TRUE(picture.loadImage(shot));
  int black = 0;
  for (int y = 0; y < 540; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const ofColor c = picture.getColor(x, y);
      black += c.r < 6 && c.g < 6 && c.b < 6;
    }
  }
  EXPECT_GT(black, 100 * 25) << "at least a hundred balls' worth of black above the floor";
}

}  // namespace
