// The real game driven by input files: the settings panels, the pause and its
// question, muting, the soundtrack as it is heard, and the trace's last line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/gameprocess.h"
#include "e2e/recording.h"
#include "kit/of.h"

namespace {

using Outcome = GameProcess::Output;

std::vector<std::string> Lines(const std::string& text) {
  return GameProcess::Lines(text);
}

// A line counts only when `start` sits at its very beginning: rfind with position 0 can match
// nowhere else, so the same words later in a line are passed over. The order of the text is kept,
// which callers rely on when they compare whole lists.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& line : Lines(text)) {
    if (line.rfind(start, 0) == 0)
      found.push_back(line);
  }
  return found;
}

class App : public ::testing::Test {
 protected:
  // input: the events file's lines, "" for none.
  Outcome Start(const std::string& arguments, const std::string& input = "") {
    std::string command = "--fixed-clock --uncapped " + arguments;
    // With no events the flag is left out altogether. Otherwise the stream is a temporary that
    // closes at the end of its statement, so the events are fully on disk before the game is run.
    if (!input.empty()) {
      std::ofstream(game.File("input.txt")) << input;
      command += " --input " + game.File("input.txt");
    }
    return game.Run(command);
  }

  // GoogleTest builds a new fixture for each test, so no two tests share this object.
  GameProcess game;
};

// The key goes down at frame 20, between the screenshots at frames 10 and 30, so one run gives
// both the picture without the panels and the one with them.
TEST_F(App, SettingsKeyFromAnInputFileShowsThePanels) {
  const std::string before = game.File("before.png");
  const std::string after = game.File("after.png");
  const Outcome run =
      Start("--scene 2 --mute --frames 40 --screenshot 10:" + before + " --screenshot 30:" + after,
            "20 key 96 down\n21 key 96 up\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ofImage without, with;
  ASSERT_TRUE(without.loadImage(before));
  ASSERT_TRUE(with.loadImage(after));

  // The headers: the float panel's from (10, 10), the int panel's right of it.
  const ofColor header = ofxBaseGui::headerBackgroundColor;
  // One row inside the header's top edge at 10. Along it the test walks right from x = 10: over
  // the first header, over the gap, then over the second header. The 1024 bound ends each walk if
  // the colour never changes.
  const int row = 11;
  EXPECT_NE(with.getColor(9, row), header);
  int x = 10;
  while (x < 1024 && with.getColor(x, row) == header)
    ++x;
  // If the panel is missing the walk stops at once with x still 10, and this fails.
  EXPECT_GT(x, 10 + 150) << "float panel header";
  const int gap = x;
  while (x < 1024 && with.getColor(x, row) != header)
    ++x;
  const int int_panel = x;
  while (x < 1024 && with.getColor(x, row) == header)
    ++x;
  EXPECT_LE(int_panel - gap, 2);
  EXPECT_GT(x - int_panel, 150) << "int panel header";
  EXPECT_NE(without.getColor(10, row), header);

  // The sliders' dark bodies stand where the sky was.
  const auto dark_share = [](ofImage& picture) {
    // Every row but only every second column is sampled: 120 rows of 194 pixels, 23280 in all.
    // Only pure black counts as dark, so 0.3 needs more than 6984 such pixels.
    int dark = 0, all = 0;
    for (int y = 30; y < 150; ++y) {
      for (int x = 12; x < 400; x += 2, ++all)
        dark += picture.getColor(x, y) == ofColor(0);
    }
    return double(dark) / all;
  };
  EXPECT_GT(dark_share(with), 0.3);
  EXPECT_EQ(dark_share(without), 0);
}

TEST_F(App, StoryCardStartsTheSongsInScheduleOrderAndTheyAreHeard) {
  const std::string wav = game.File("mix.wav");
  const long frames = 600;
  const Outcome run =
      Start("--scene 1 --frames " + std::to_string(frames) + " --record-audio " + wav);
  ASSERT_EQ(run.status, 0) << run.err;
  // The intro's song starts the schedule; the story card's trigger starts
  // the first match's three layers together.
  const std::vector<std::string> expected = {"Playing intro_loop.wav", "Playing scene1loop1.wav",
                                             "Playing scene1loop2.wav", "Playing scene1loop3.wav"};
  // The whole list is compared, so a song missing, extra, repeated or out of order fails.
  EXPECT_EQ(LinesStartingWith(run.out, "Playing "), expected) << run.out;

  const Recording mix = Recording::Read(wav);
  ASSERT_EQ(mix.channels, 2);
  EXPECT_EQ(mix.Frames(), frames * Recording::kSamplesPerFrame);
  // Only the second half, frames 300 to 600, is measured, so sound at the start alone cannot pass.
  EXPECT_GT(mix.Rms(frames / 2, frames), 0.02);
}

TEST_F(App, MuteKeySilencesTheMixUntilPressedAgain) {
  const std::string wav = game.File("mix.wav");
  const Outcome run = Start("--scene 2 --frames 540 --record-audio " + wav,
                            "180 key 109 down\n181 key 109 up\n360 key 109 down\n361 key 109 up\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const Recording mix = Recording::Read(wav);
  // The length must hold before the windows below are measured, since the last one runs up to
  // frame 540.
  ASSERT_EQ(mix.Frames(), 540 * Recording::kSamplesPerFrame);
  EXPECT_GT(mix.Rms(100, 180), 0.02);
  // The key goes down at frames 180 and 360. The quiet window keeps five frames clear of both, and
  // the last loud one starts ten frames after the second press, so the changeovers themselves are
  // not measured.
  EXPECT_LT(mix.Rms(185, 355), 1e-4);
  EXPECT_GT(mix.Rms(370, 540), 0.02);
}

// Every way out comes back through the frame loop: the trace's exit line is
// written once, last, with the frame the game stopped at.
TEST_F(App, EscAsksAndOnlyThenEnterQuits) {
  struct Case {
    const char* name;
    const char* arguments;
    const char* input;
    const char* exit_line;
  };
  // An Enter at frame 30 that quits gives "exit frame 31"; one that is ignored lets the run reach
  // its limit of 60. In the third case the second Esc has taken the question away, so the same
  // Enter does nothing.
  const Case cases[] = {
      {"enter alone plays on", "--scene 2 --frames 60", "10 key 13 down\n11 key 13 up\n",
       "exit frame 60"},
      {"esc then enter quits", "--scene 2 --frames 60",
       "10 key 27 down\n11 key 27 up\n30 key 13 down\n", "exit frame 31"},
      {"esc again plays on", "--scene 2 --frames 60",
       "10 key 27 down\n11 key 27 up\n20 key 27 down\n21 key 27 up\n30 key 13 down\n",
       "exit frame 60"},
      {"esc in the opening", "--scene 0 --frames 60",
       "10 key 27 down\n11 key 27 up\n30 key 13 down\n", "exit frame 31"},
      {"the ending's n", "--scene 9 --autoplay=quit --frames 3000", "", nullptr},
  };
  for (const Case& c : cases) {
    const Outcome run = Start(std::string("--mute --trace ") + c.arguments, c.input);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    const std::vector<std::string> exits = LinesStartingWith(run.err, "exit frame ");
    // This must stop the case on failure, because exits[0] is read below.
    ASSERT_EQ(exits.size(), 1u) << c.name << ": " << run.err;
    EXPECT_EQ(Lines(run.err).back(), exits[0]) << c.name;
    // A null exit_line means the frame is not fixed in advance: the bot has only to quit before
    // the limit of 3000 frames ends the run.
    if (c.exit_line != nullptr) {
      EXPECT_EQ(exits[0], c.exit_line) << c.name;
    } else {
      EXPECT_NE(exits[0], "exit frame 3000") << c.name << ": the bot's n did not quit";
    }
  }
}

}  // namespace
