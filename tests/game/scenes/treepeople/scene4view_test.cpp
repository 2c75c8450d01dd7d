#include "scenes/treepeople/scene4view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "kit/of.h"
#include "parameters/constants.h"
#include "scenes/treepeople/scene4model.h"
#include "support/colourtolerance.h"
#include "support/stateguard.h"
#include "support/temporaryfolder.h"
#include "support/testwindow.h"

namespace {

// A rendering's rounding.
const ColourTolerance kRounding(24);

// The first row (from the top, above `below`) where the picture differs from
// the background between columns left and right; -1 when none does.
int FirstChangedRow(const ofPixels& drawn, const ofPixels& background, int left, int right,
                    int below) {
  for (int y = 0; y < below; ++y) {
    for (int x = std::max(0, left); x < std::min(drawn.getWidth(), right); ++x) {
      if (!kRounding.Near(drawn.getColor(x, y), background.getColor(x, y)))
        return y;
    }
  }
  return -1;
}

// The first row of a picture that is mostly opaque somewhere.
int FirstOpaqueRow(const ofPixels& picture) {
  for (int y = 0; y < picture.getHeight(); ++y) {
    for (int x = 0; x < picture.getWidth(); ++x) {
      if (picture.getColor(x, y).a > 200)
        return y;
    }
  }
  return picture.getHeight();
}

// The tree people's view rendered into a frame buffer the window's size.
class TreePeopleViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height));
    ofSeedRandom(2);
    ASSERT_TRUE(background.loadImage("tree bg.png"));
    view = std::make_unique<Scene4View>();
    view->Setup();
  }

  ofPixels Render(Scene4Model& model) {
    ofFbo buffer;
    buffer.allocate(window_width, window_height, GL_RGBA);
    buffer.begin(true);
    view->Draw(model);
    buffer.end();
    ofPixels pixels;
    buffer.readToPixels(pixels);
    return pixels;
  }

  // Rows below this hold the court, the net and the racket.
  static constexpr int kAboveCourt = 560;

  StateGuard kept{VELTRANE_DATA_DIR};
  ofImage background;
  std::unique_ptr<Scene4View> view;
};

TEST_F(TreePeopleViewTest, BeforeTheFirstLandingEveryPictureLiesBelowTheWindow) {
  Scene4Model model(ofVec3f(-6, court_thickness + racket_radius, 0));
  const ofPixels drawn = Render(model);
  EXPECT_EQ(FirstChangedRow(drawn, background.getPixelsRef(), 0, window_width, kAboveCourt), -1);
}

TEST_F(TreePeopleViewTest, ARisingPictureStandsBetweenItsStartAndItsTop) {
  struct Case {
    int picture;  // file number less one; tree person 4 - picture
    float growth;
    ofVec2f corner;  // eased from just below the window (y 640) toward its top
  };
  const Case cases[] = {
      {0, 0.5f, {870, 640 - (640 - 157) * 0.5f}},
      {2, 0.45f, {706, 640 - (640 - 272) * 0.42525f}},
      {4, 0.8f, {490, 640 - (640 - 334) * 0.896f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    Scene4Model model(ofVec3f(-6, court_thickness + racket_radius, 0));
    model.story_index = c.picture + 1;
    model.struck[Scene4Model::kTreePeople - 1 - c.picture] = true;
    model.growth[Scene4Model::kTreePeople - 1 - c.picture] = c.growth;
    const ofPixels drawn = Render(model);

    ofImage tree;
    ASSERT_TRUE(tree.loadImage("tree" + std::to_string(c.picture + 1) + ".png"));
    // The picture's own top edge may be clear; it trembles by up to a pixel.
    const int top = int(c.corner.y) + FirstOpaqueRow(tree.getPixelsRef());
    const int left = int(c.corner.x) + 2;
    const int right = int(c.corner.x + tree.getWidth()) - 2;
    const int changed = FirstChangedRow(drawn, background.getPixelsRef(), left, right, kAboveCourt);
    EXPECT_GE(changed, int(c.corner.y) - 2);
    EXPECT_LE(changed, top + 2);
    // Nothing left of it has changed.
    EXPECT_EQ(FirstChangedRow(drawn, background.getPixelsRef(), 0, left - 4, kAboveCourt), -1);
  }
}

// The pictures are decoded off the frame thread: one that is missing is still
// named in one line, and the others rise as ever.
TEST_F(TreePeopleViewTest, AMissingPictureIsNamedOnceAndTheOthersStillRise) {
  namespace fs = std::filesystem;
  const TemporaryFolder scratch("veltrane-trees");
  const fs::path& folder = scratch.Path();
  for (const char* name : {"tree bg.png", "tree1.png", "tree2.png", "tree4.png", "tree5.png"}) {
    fs::copy_file(fs::path(VELTRANE_DATA_DIR) / name, folder / name);
  }
  Scene4Model model(ofVec3f(-6, court_thickness + racket_radius, 0));
  model.story_index = Scene4Model::kTreePeople;
  model.growth.fill(1);
  ofSetDataPathRoot(folder.string());
  ::testing::internal::CaptureStderr();
  view = std::make_unique<Scene4View>();
  const ofPixels drawn = Render(model);
  const std::string said = ::testing::internal::GetCapturedStderr();
  ofSetDataPathRoot(VELTRANE_DATA_DIR);

  const std::string line = "veltrane: image: cannot load picture " +
                           (folder / "tree3.png").string() + ": no such file\n";
  EXPECT_EQ(said, line);
  // Picture 0 (tree1.png) stands at its top, left of the others.
  EXPECT_NE(FirstChangedRow(drawn, background.getPixelsRef(), 880, 1000, kAboveCourt), -1);
}

}  // namespace
