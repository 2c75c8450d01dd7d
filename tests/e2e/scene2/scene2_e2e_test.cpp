// The practice played by the bot in the real game: it ends by itself once
// enough balls rest on the far half, and the next slot starts.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "kit/of.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PracticeE2E, BotFillsTheFarHalfAndReachesTheNextSlot) {
  char pattern[] = "/tmp/veltrane-practice-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;
  const fs::path err = folder / "stderr.txt";
  const fs::path shot = folder / "court.png";
  // The machine has fired 1200 balls by frame 1681; the bot takes some
  // hundreds of frames more. The frame cap only bounds a broken run.
  const std::string command = std::string("ALSOFT_DRIVERS=null ") + VELTRANE_BINARY +
                              " --scene 6 --autoplay --fixed-clock --uncapped --seed 1 --trace --mute --no-draw"
                              " --frames 3300 --screenshot 1500:" + shot.string() + " >/dev/null 2>" + err.string();
  const int code = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(code));
  EXPECT_EQ(WEXITSTATUS(code), 0);
  const std::string trace = ReadFile(err);

  std::smatch started, ended;
  ASSERT_TRUE(std::regex_search(trace, started, std::regex("scene 6 scene2 frame (\\d+)"))) << trace;
  ASSERT_TRUE(std::regex_search(trace, ended, std::regex("scene 7 chapter3 frame (\\d+)"))) << trace;
  EXPECT_EQ(std::stoi(started[1]), 0);
  const int end_frame = std::stoi(ended[1]);
  EXPECT_GT(end_frame, 481 + 1200) << "ended before 1200 balls could have been fired";
  EXPECT_EQ(trace.find("scene 6 scene2", started.position() + 1), std::string::npos) << "never restarted";

  // Some 1000 balls are out by frame 1500: black discs fly and pile up well
  // above the floor, where the picture itself has no pure black.
  ofImage picture;
  ASSERT_TRUE(picture.loadImage(shot.string()));
  int black = 0;
  for (int y = 0; y < 540; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const ofColor c = picture.getColor(x, y);
      black += c.r < 6 && c.g < 6 && c.b < 6;
    }
  }
  EXPECT_GT(black, 100 * 25) << "at least a hundred balls' worth of black above the floor";
  fs::remove_all(folder);
}

}  // namespace
