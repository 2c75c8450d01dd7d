// The window as the desktop sees it: its title and icon, and the size it opens at.
#include <gtest/gtest.h>

#include <string>

#include "kit/app/ofappstate.h"
#include "kit/app/shownpixel.h"
#include "kit/image/ofimagecodec.h"
#include "kit/of.h"
#include "support/testwindow.h"

namespace {

// The largest whole multiple of the game's size within four fifths of the usable desktop;
// on a desktop smaller than the game, the largest 16:10 size that fits it.
TEST(WindowSize, NeverLargerThanTheUsableDesktop) {
  struct Case {
    int usableWidth, usableHeight, width, height;
  };
  const Case cases[] = {
      {3840, 2160, 2048, 1280}, {1920, 1080, 1024, 640},  {1280, 800, 1024, 640},
      {2560, 1600, 2048, 1280}, {5120, 2880, 3072, 1920}, {7680, 4320, 5120, 3200},
      {1280, 720, 1024, 640},   {1024, 640, 1024, 640},   {800, 600, 800, 500},
      {1366, 610, 976, 610},    {1023, 700, 1016, 635},   {0, 0, 1024, 640}};
  for (const Case& c : cases) {
    const ofWindow::Size size = ofWindow::windowSize(1024, 640, c.usableWidth, c.usableHeight);
    EXPECT_EQ(size.width, c.width) << c.usableWidth << " x " << c.usableHeight;
    EXPECT_EQ(size.height, c.height) << c.usableWidth << " x " << c.usableHeight;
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
