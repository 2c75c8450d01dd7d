#pragma once
// The window a test program draws with. A test that draws cannot pass without one, so with
// no display it fails, with one line saying how to run it, rather than being skipped.
//
//   void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height)); }
//
//   ofAppGlutWindow window;                          // a test of opening windows itself
//   ASSERT_TRUE(OpenWindowOrSayWhy(window, 256, 160));

#include <gtest/gtest.h>

#include "kit/app/ofappglutwindow.h"

// Opens the program's one window (and GL context) at width x height, asking for samples as the
// game does (smooth edges), unless a window is open already: then that one serves. Fails the
// running test when no window can be opened.
void OpenTestWindow(int width, int height);

// The line a test fails with when no window can be opened.
extern const char* const kNoDisplay;

// Opens `window` at width x height in place of whatever window is open, for the tests of
// opening windows; a failure carries the same message as OpenTestWindow's.
::testing::AssertionResult OpenWindowOrSayWhy(ofAppGlutWindow& window, int width, int height);
