// The window as the desktop sees it: its title and icon, and the size it opens at.
#include <gtest/gtest.h>

#include <string>

#include "kit/app/ofappstate.h"
#include "kit/app/shownpixel.h"
#include "kit/image/ofimagecodec.h"
#include "kit/of.h"
#include "support/testwindow.h"

namespace {

TEST(WindowScale, LargestWholeMultipleWithinFourFifthsOfTheDesktop) {
  struct Case {
    int width, height, scale;
  };
  const Case cases[] = {{3840, 2160, 2}, {1920, 1080, 1}, {1280, 800, 1}, {2560, 1600, 2},
                        {5120, 2880, 3}, {7680, 4320, 5}, {800, 600, 1},  {0, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ofWindow::windowScale(1024, 640, c.width, c.height), c.scale)
        << c.width << " x " << c.height;
  }
}

TEST(Window, OpensWithItsTitleAndIcon) {
  ofPixels icon;
  icon.allocate(32, 32, 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x)
      icon.setColor(x, y, ofColor(200, 40, 40));
  }
  const std::string file = ::testing::TempDir() + "window-icon.png";
  std::string error;
  ASSERT_TRUE(ofImageCodec::save(file, icon, error)) << error;

  ofSetWindowTitle("Veltrane");
  ofAppGlutWindow window;
  window.setIconFile(file);
  ASSERT_TRUE(OpenWindowOrSayWhy(window, 256, 160));
  EXPECT_EQ(ofGetAppState().window->getTitle(), "Veltrane");
  // _NET_WM_ICON: width, height, then a pixel per item.
  EXPECT_EQ(windowPropertyItems("_NET_WM_ICON"), 2 + 32 * 32);
  ofGetAppState().closeWindow();
}

}  // namespace
