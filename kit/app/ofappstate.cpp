/*
 * Keeps the single window and loop state, created at the first call to ofGetAppState.
 */
#include "kit/app/ofappstate.h"

#include "kit/app/ofrunoptions.h"
#include "kit/graphics/ofrenderer.h"

void ofAppState::applySwapInterval() {
  if (window)
    window->setSwapInterval(verticalSync && !ofGetRunOptions().uncapped ? 1 : 0);
}

void ofAppState::closeWindow() {
  if (!window)
    return;
  // Before the reset, while the window still exists.
  ofGetRenderer().contextDestroyed();
  window.reset();
  keyboard.reset();
}

ofAppState& ofGetAppState() {
  static ofAppState state;
  return state;
}
