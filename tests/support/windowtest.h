#pragma once
// Tests that draw: the test window (256 x 160 when this opens it) to own the GL context, and
// a helper that renders into an off-screen buffer and reads the pixels back.

#include <gtest/gtest.h>

#include <functional>

#include "kit/of.h"
#include "support/testwindow.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(256, 160));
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
