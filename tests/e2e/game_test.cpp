// Runs the real game binary and checks what a player or a script sees of it:
// exit status, standard output and error, screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/gameprocess.h"
#include "kit/of.h"

namespace {

using Outcome = GameProcess::Output;

std::vector<std::string> Lines(const std::string& text) {
  return GameProcess::Lines(text);
}

class Game : public ::testing::Test {
 protected:
  Outcome Start(const std::string& arguments) { return game.Run(arguments); }

  GameProcess game;
};

// The window opens at the largest whole multiple of the game's size within four fifths of
// the screen, never larger than the screen, and the picture fills it: on the tests' 1280 x 800
// screen and on a 1280 x 720 one the game's own size, on a 3840 x 2160 one twice that, on an
// 800 x 600 one the largest 16:10 that fits.
TEST_F(Game, RunsAndTakesAScreenshotOfTheWholeWindow) {
  struct Case {
    const char* screen;  // nullptr: the tests' own display
    int width, height;
  };
  const Case cases[] = {{nullptr, 1024, 640},
                        {"-screen 0 3840x2160x24", 2048, 1280},
                        {"-screen 0 1280x720x24", 1024, 640},
                        {"-screen 0 800x600x24", 800, 500}};
  for (const Case& c : cases) {
    GameProcess run_on;
    if (c.screen != nullptr) {
      if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
      run_on.Through({"xvfb-run", "-a", "-s", c.screen});
    }
    const std::string shot = run_on.File("frame30.png");
    const Outcome run = run_on.Run("--fixed-clock --uncapped --frames 60 --screenshot 30:" + shot);
    ASSERT_EQ(run.status, 0) << run.err;
    ofImage picture;
    ASSERT_TRUE(picture.loadImage(shot));
    EXPECT_EQ(picture.getWidth(), c.width);
    EXPECT_EQ(picture.getHeight(), c.height);
    // Something is drawn: not one flat colour.
    const ofColor corner = picture.getColor(0, 0);
    bool varied = false;
    for (int y = 0; y < c.height && !varied; y += 4) {
      for (int x = 0; x < c.width && !varied; x += 4)
        varied = picture.getColor(x, y) != corner;
    }
    EXPECT_TRUE(varied);
  }
}

// On a 3840 x 2160 screen the story card's line is rasterised at twice its size, not a
// 13-pixel line blown up: most of its lit pixels are full white, few are the mid-grey of a
// blurred edge (about a quarter sharp, two thirds blown up).
TEST_F(Game, TextIsSharpInAWindowTwiceTheGamesSize) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run is not installed";
  game.Through({"xvfb-run", "-a", "-s", "-screen 0 3840x2160x24"});
  const std::string shot = game.File("story.png");
  const Outcome run =
      Start("--fixed-clock --uncapped --mute --scene 1 --frames 200 --screenshot 180:" + shot);
  ASSERT_EQ(run.status, 0) << run.err;
  ofImage picture;
  ASSERT_TRUE(picture.loadImage(shot));
  ASSERT_EQ(picture.getWidth(), 2048);
  // The line's first half, white on black from (100, 95) in the game's pixels.
  int lit = 0, mid_grey = 0;
  for (int y = 164; y < 204; ++y) {
    for (int x = 200; x < 920; ++x) {
      const int level = picture.getColor(x, y).r;
      lit += level > 25;
      mid_grey += level > 64 && level < 192;
    }
  }
  ASSERT_GT(lit, 1000) << "the line is drawn";
  EXPECT_LT(double(mid_grey) / lit, 0.4) << mid_grey << " of " << lit << " lit pixels are mid-grey";
}

TEST_F(Game, ListsEveryParameter) {
  const Outcome run = Start("--list-parameters");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines.front(), "angular_damping float 0.1");
  EXPECT_EQ(lines.back(), "IntroductionModel::gravity_vector b2Vec2 0 -9.81");
  for (const char* line :
       {"court_length float 23.78", "half_court_height float 7.43125", "window_width int 1024",
        "racket1_start_position ofVec2f -8 0.731", "font_filename string UbuntuMono-R.ttf"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

TEST_F(Game, RejectsBadFlagsWithAHint) {
  for (const char* arguments : {"--bogus", "--frames ten", "--scene 10", "--screenshot 5", "-x"}) {
    const Outcome run = Start(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 2u) << arguments << ": " << run.err;
    EXPECT_EQ(lines[0].rfind("veltrane: ", 0), 0u) << arguments;
    EXPECT_EQ(lines[1], "try 'veltrane --help'") << arguments;
  }
}

TEST_F(Game, HelpAndVersionPrintAndExit) {
  struct Case {
    const char* arguments;
    const char* first_line;
  };
  const Case cases[] = {{"-h", "usage: veltrane [flags]"},
                        {"--help", "usage: veltrane [flags]"},
                        {"--version", "veltrane 1.0.0"}};
  for (const Case& c : cases) {
    const Outcome run = Start(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments;
    EXPECT_EQ(run.err, "") << c.arguments;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty()) << c.arguments;
    EXPECT_EQ(lines[0], c.first_line) << c.arguments;
  }
  EXPECT_EQ(Lines(Start("--version").out).size(), 1u);
}

TEST_F(Game, WithoutADisplayExplainsAndExits) {
  struct Case {
    const char* what;
    const char* display;  // nullptr: none set
  };
  const Case cases[] = {{"no display", nullptr}, {"a display nobody serves", ":7391"}};
  for (const Case& c : cases) {
    GameProcess headless;
    headless.Unset("WAYLAND_DISPLAY");
    if (c.display == nullptr) {
      headless.Unset("DISPLAY");
    } else {
      headless.Set("DISPLAY", c.display);
    }
    const Outcome run = headless.Run("--frames 5");
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_NE(run.err.find("display"), std::string::npos) << c.what << ": " << run.err;
  }
}

// "]" at frame 10 and then every 170 frames, each after the page turn (156
// frames) has ended: the whole list once round and back to the start.
TEST_F(Game, NextSceneKeyWalksTheWholeLoop) {
  const std::string input = game.File("keys.txt");
  std::ofstream keys(input);
  std::vector<long long> press_frames;
  for (int i = 0; i <= 10; ++i) {
    const long long frame = 10 + 170LL * i;
    press_frames.push_back(frame);
    keys << frame << " key 93 down\n" << frame + 1 << " key 93 up\n";
  }
  keys.close();
  const long long frames = press_frames.back() + 20;
  const Outcome run = Start("--fixed-clock --uncapped --mute --trace --frames " +
                            std::to_string(frames) + " --input " + input);
  ASSERT_EQ(run.status, 0) << run.err;

  const char* names[] = {"introduction", "story",  "scene1",   "chapter1", "scene3",
                         "chapter2",     "scene2", "chapter3", "scene4",   "scene5"};
  std::vector<std::string> expected = {"scene 0 introduction frame 0"};
  for (int i = 0; i <= 10; ++i) {
    const int slot = (i + 1) % 10;
    expected.push_back("scene " + std::to_string(slot) + " " + names[slot] + " frame " +
                       std::to_string(press_frames[i]));
  }
  expected.push_back("exit frame " + std::to_string(frames));
  std::vector<std::string> trace;
  for (const std::string& line : Lines(run.err)) {
    if (line.rfind("scene ", 0) == 0 || line.rfind("exit ", 0) == 0)
      trace.push_back(line);
  }
  EXPECT_EQ(trace, expected) << run.err;
}

TEST_F(Game, BotMovesOnFromTheEnding) {
  const Outcome run =
      Start("--fixed-clock --uncapped --mute --trace --autoplay --scene 9 --frames 400");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.err);
  const auto ending = std::find(lines.begin(), lines.end(), "scene 9 scene5 frame 0");
  ASSERT_NE(ending, lines.end()) << run.err;
  const auto next = std::find_if(ending, lines.end(), [](const std::string& line) {
    return line.rfind("scene 0 introduction frame ", 0) == 0;
  });
  EXPECT_NE(next, lines.end()) << run.err;
}

}  // namespace
