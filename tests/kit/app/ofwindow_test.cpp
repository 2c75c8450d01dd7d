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

struct IconCase {
  const char* name;
  int width, height;
  // The size the window manager is handed.
  int shownWidth, shownHeight;
};

class WindowIcon : public ::testing::TestWithParam<IconCase> {};

// An icon past what the X server takes in one request (2048 pixels a side) would be refused
// and, under Xlib's own handling, end the process in a hang: it is averaged down instead.
TEST_P(WindowIcon, OpensWithItsTitleAndIconAtMostTheLargestSide) {
  const IconCase& c = GetParam();
  ofPixels icon;
  icon.allocate(c.width, c.height, 4);
  for (std::size_t i = 0; i < icon.size(); i += 4) {
    icon[i] = 200;
    icon[i + 1] = icon[i + 2] = 40;
    icon[i + 3] = 255;
  }
  const std::string file = ::testing::TempDir() + "window-icon-" + c.name + ".png";
  std::string error;
  ASSERT_TRUE(ofImageCodec::save(file, icon, error)) << error;

  ofSetWindowTitle("Veltrane");
  ofAppGlutWindow window;
  window.setIconFile(file);
  ASSERT_TRUE(OpenWindowOrSayWhy(window, 256, 160));
  EXPECT_EQ(ofGetAppState().window->getTitle(), "Veltrane");
  // _NET_WM_ICON: width, height, then a pixel per item.
  EXPECT_EQ(windowPropertyItems("_NET_WM_ICON"), 2 + c.shownWidth * c.shownHeight);
  ofGetAppState().closeWindow();
}

const IconCase kIcons[] = {
    {"Small", 32, 32, 32, 32},
    {"LargestSide", 256, 256, 256, 256},
    {"TooLargeForOneRequest", 2048, 2048, 256, 256},
    {"Wide", 600, 300, 256, 128},
};

INSTANTIATE_TEST_SUITE_P(Table, WindowIcon, ::testing::ValuesIn(kIcons),
                         [](const ::testing::TestParamInfo<IconCase>& info) {
                           return std::string(info.param.name);
                         });

// A request the display refuses is told once, however often it comes, and the game goes on.
TEST(Window, RefusedRequestIsOneLineAndTheGameGoesOn) {
  ofAppGlutWindow window;
  ASSERT_TRUE(OpenWindowOrSayWhy(window, 256, 160));
  ::testing::internal::CaptureStderr();
  const bool sent = sendRefusedRequest() && sendRefusedRequest();
  const std::string told = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(sent) << "not on X";
  EXPECT_EQ(told,
            "veltrane: app: the display refused a request (X error 4, request 54): going on "
            "without it\n");
  ofGetAppState().closeWindow();
}

}  // namespace
