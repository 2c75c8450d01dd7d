#include "scenes/ending/scene5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/veltrane.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "scenes/ending/scene5controller.h"
#include "support/paragraphs.h"
#include "support/stateguard.h"
#include "support/stillscene.h"
#include "support/testwindow.h"

namespace {

TEST(ClosingText, HasTheShapeOfTheEnding) {
  const std::string& text = Scene5Controller::ClosingText();
  EXPECT_EQ(text.size(), 529u);
  EXPECT_NE(text.back(), '\n');
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 13u);
  // Four lines, three lines, the message announced and quoted, the question.
  EXPECT_EQ(ParagraphLengths(lines), (std::vector<int>{4, 3, 2, 1}));
  const std::string& message = lines[10];
  EXPECT_EQ(message.front(), '"');
  EXPECT_EQ(message.back(), '"');
  EXPECT_NE(message.find("tennis"), std::string::npos);
  EXPECT_EQ(lines.back(), "Y/N");
  size_t longest = 0;
  for (const std::string& line : lines)
    longest = std::max(longest, line.size());
  EXPECT_EQ(longest, 90u);
}

// The ending drawn in the test window, with the game's data.
class Ending : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height)); }

  StateGuard kept{VELTRANE_DATA_DIR};
};

// The ending in slot 1 of a two-slot game; slot 0 stands for the opening scene.
std::vector<SceneFactory> EndingAndOpening(int& openings_made) {
  return {[&openings_made](SceneHost&, ofVec3f) -> std::unique_ptr<Scene> {
            ++openings_made;
            return std::make_unique<StillScene>();
          },
          Scene5::Create};
}

Veltrane::Config FromTheEnding() {
  Veltrane::Config config;
  config.first_slot = 1;
  return config;
}

TEST_F(Ending, AnswersFromTheFirstFrameOnlyToLowerCaseYAndN) {
  ofClockSetFixed(true);
  struct Case {
    const char* name;
    std::vector<int> keys;
    bool plays_again;
  };
  const Case cases[] = {
      {"y", {'y'}, true},
      {"upper-case Y", {'Y'}, false},
      {"upper-case N", {'N'}, false},
      {"y and n together: y first", {'n', 'y'}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ofClockReset();
    int openings = 0;
    Veltrane app(FromTheEnding(), EndingAndOpening(openings));
    app.setup();
    ASSERT_EQ(app.GetSceneIndex(), 1u);
    for (int key : c.keys) {
      ofKeyEventArgs args;
      args.key = key;
      ofNotifyEvent(ofEvents().keyPressed, args);
    }
    for (int frame = 0; frame < 30; ++frame) {
      ofClockAdvanceFrame();
      app.update();
    }
    EXPECT_EQ(app.GetSceneIndex(), c.plays_again ? 0u : 1u);
    EXPECT_EQ(openings, c.plays_again ? 1 : 0);
  }
}

// n ends the kit's frame loop after the frame it was pressed in; the loop then
// tears the game down and hands back the status.
TEST_F(Ending, NQuitsThroughTheFrameLoopWithStatusZero) {
  ofRunOptions options;
  options.fixedClock = true;
  options.uncapped = true;
  options.maxFrames = 20;
  ofSetRunOptions(options);
  int openings = 0;
  ofInjectKey('n', true);
  const int status = ofRunApp(new Veltrane(FromTheEnding(), EndingAndOpening(openings)));
  ofSetRunOptions(ofRunOptions());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ofGetFrameNum(), 1);
  EXPECT_EQ(openings, 0);
}

}  // namespace
