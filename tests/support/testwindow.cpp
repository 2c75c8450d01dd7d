#include "support/testwindow.h"

#include <gtest/gtest.h>

#include "kit/of.h"
#include "parameters/constants.h"

void OpenTestWindow() {
  static ofAppGlutWindow window;
  static const bool opened = [] {
    ofSetDataPathRoot(VELTRANE_DATA_DIR);
    window.setDisplayString("rgba double depth alpha samples>=4");
    return ofSetupOpenGL(&window, window_width, window_height, OF_WINDOW);
  }();
  ASSERT_TRUE(opened) << "these tests draw: run them under xvfb-run";
}
