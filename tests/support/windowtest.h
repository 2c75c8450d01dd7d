#pragma once
// Tests that draw: a small window (opened once per process) to own the GL context, and a
// helper that renders into an off-screen buffer and reads the pixels back.

#include <gtest/gtest.h>

#include <functional>

#include "kit/app/ofappstate.h"
#include "kit/of.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ofGetAppState().window) {
      ofAppGlutWindow window;
      if (!ofSetupOpenGL(&window, 256, 160, OF_WINDOW)) {
        GTEST_SKIP() << "no display: run under xvfb-run to draw";
      }
    }
    ofSetStyle(ofStyle());
  }

  // draw() into a w x h buffer set up as a screen, cleared to background first.
  static ofPixels render(int w, int h, const std::function<void()>& draw,
                         const ofColor& background = ofColor::black) {
    ofFbo fbo;
    fbo.allocate(w, h, GL_RGBA);
    fbo.begin(true);
    ofBackground(background);
    draw();
    fbo.end();
    ofPixels pixels;
    fbo.readToPixels(pixels);
    return pixels;
  }
};

// Channels within tolerance of the expected colour.
inline ::testing::AssertionResult near(const ofColor& actual, const ofColor& expected,
                                       int tolerance = 2) {
  for (int i = 0; i < 4; ++i) {
    if (std::abs(actual[i] - expected[i]) > tolerance) {
      return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}
