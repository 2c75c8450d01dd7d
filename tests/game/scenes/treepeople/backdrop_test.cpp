#include "scenes/treepeople/backdrop.h"

#include <gtest/gtest.h>

#include <functional>

#include "kit/of.h"
#include "parameters/constants.h"
#include "support/stateguard.h"
#include "support/testwindow.h"

namespace {

// The first pixel where two renderings differ at all.
::testing::AssertionResult SamePixels(const ofPixels& a, const ofPixels& b) {
  for (int y = 0; y < a.getHeight(); ++y)
    for (int x = 0; x < a.getWidth(); ++x)
      if (!(a.getColor(x, y) == b.getColor(x, y)))
        return ::testing::AssertionFailure() << "pixel " << x << ", " << y << ": "
                                             << a.getColor(x, y) << " against " << b.getColor(x, y);
  return ::testing::AssertionSuccess();
}

// The tree people's background with a picture standing on it, drawn as the scene draws them,
// into a buffer as the window is: one sample a pixel.
class BackdropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height));
    ASSERT_TRUE(background.loadImage("tree bg.png"));
    ASSERT_TRUE(tree.loadImage("tree1.png"));
    ofEnableAlphaBlending();
  }

  ofPixels Render(const std::function<void()>& draw) {
    ofFbo buffer;
    buffer.allocate(window_width, window_height, GL_RGBA);
    buffer.begin(true);
    ofBackground(0, 0, 0);
    draw();
    buffer.end();
    ofPixels pixels;
    buffer.readToPixels(pixels);
    return pixels;
  }

  // The background, and the picture at tree_left, blended.
  void Paint() {
    ++paintings;
    ofSetColor(255, 255, 255);
    background.draw(0, 0);
    tree.draw(tree_left, 157);
  }

  StateGuard kept{VELTRANE_DATA_DIR};
  ofImage background;
  ofImage tree;
  float tree_left = 870;
  int paintings = 0;
};

TEST_F(BackdropTest, ShowsWhatItPaintsPixelForPixelAndLeavesTheStyleAsItWas) {
  const ofPixels direct = Render([&] {
    ofPushStyle();
    Paint();
    ofPopStyle();
  });
  Backdrop backdrop;
  ofStyle before, after;
  auto show = [&] {
    ofBackground(40, 50, 60);
    ofSetColor(10, 20, 30);
    before = ofGetStyle();
    backdrop.Draw(1, [&] { Paint(); });
    after = ofGetStyle();
  };
  const ofPixels painted = Render(show);
  EXPECT_TRUE(SamePixels(direct, painted));
  EXPECT_TRUE(after.blending);
  EXPECT_EQ(after.color, before.color);
  // The frame loop clears the next frame to this colour.
  EXPECT_EQ(after.bgColor, before.bgColor);
  EXPECT_TRUE(SamePixels(direct, Render(show)));
}

TEST_F(BackdropTest, PaintsAgainOnlyForAnotherVersion) {
  Backdrop backdrop;
  auto show = [&](int version) {
    return Render([&] { backdrop.Draw(version, [&] { Paint(); }); });
  };
  show(1);
  show(1);
  EXPECT_EQ(paintings, 1);
  tree_left = 600;
  const ofPixels moved = show(2);
  EXPECT_EQ(paintings, 2);
  EXPECT_TRUE(SamePixels(moved, Render([&] {
                           ofPushStyle();
                           Paint();
                           ofPopStyle();
                         })));
  // Moved again under the same version, it still shows the picture of that version.
  tree_left = 300;
  EXPECT_TRUE(SamePixels(moved, show(2)));
  EXPECT_EQ(paintings, 3);
}

}  // namespace
