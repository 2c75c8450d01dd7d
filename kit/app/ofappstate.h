#pragma once
// The kit's window and frame-loop state: one window, one loop at a time.
//
//   ofAppState& state = ofGetAppState();
//   if (state.window) state.window->swap();

#include <memory>
#include <string>

#include "kit/app/offramepacer.h"
#include "kit/app/ofkeyboard.h"
#include "kit/app/ofwindow.h"

struct ofAppState {
  std::unique_ptr<ofWindow> window;
  // The size given to ofSetupOpenGL, kept even when no window could be opened.
  int width = 0;
  int height = 0;
  std::string title;
  bool verticalSync = true;
  // The player's master volume (0 to 1): the gain the mix has while the window has the focus.
  float volume = 1.0f;
  ofFramePacer pacer;
  ofKeyboard keyboard;
  bool exitRequested = false;
  int exitStatus = 0;

  // Applies vsync unless the run is uncapped.
  void applySwapInterval();
  // Destroys the window and forgets its GL objects.
  void closeWindow();
};

ofAppState& ofGetAppState();
