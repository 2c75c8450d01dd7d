/*
 * Opens a window through ofSetupOpenGL and turns failure into a test result. OpenTestWindow
 * returns early when the application state already has a window, so its size then has no effect.
 */
#include "support/testwindow.h"

#include "kit/app/ofapprunner.h"
#include "kit/app/ofappstate.h"

const char* const kNoDisplay = "no display: this test draws, run it under xvfb-run";

void OpenTestWindow(int width, int height) {
  if (ofGetAppState().window) {
    return;
  }
  ofAppGlutWindow window;
  // Set before opening, because it chooses the kind of framebuffer the window is created with.
  window.setDisplayString("rgba double depth alpha samples>=4");
  // A failure returns from this function only; the caller runs on unless it checks, as with
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(OpenWindowOrSayWhy(window, width, height));
}

::testing::AssertionResult OpenWindowOrSayWhy(ofAppGlutWindow& window, int width, int height) {
  if (ofSetupOpenGL(&window, width, height, OF_WINDOW)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << kNoDisplay;
}
