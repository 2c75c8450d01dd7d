#include "kit/app/ofapprunner.h"

#include <algorithm>

#include "kit/app/ofappstate.h"
#include "kit/app/ofdisplayloss.h"
#include "kit/app/ofmainloop.h"
#include "kit/app/ofrunoptions.h"
#include "kit/graphics/ofgraphics.h"
#include "kit/graphics/ofpixeldensity.h"
#include "kit/graphics/ofrenderer.h"
#include "kit/image/ofimage.h"
#include "kit/sound/ofsoundsystem.h"
#include "kit/utils/ofdatapath.h"
#include "kit/utils/oflog.h"

namespace {

float windowPixelDensity() {
  const ofAppState& state = ofGetAppState();
  if (!state.window || state.height <= 0)
    return 1.0f;
  return static_cast<float>(state.window->getTarget().height) / static_cast<float>(state.height);
}

}  // namespace

bool ofSetupOpenGL(ofAppGlutWindow* window, int w, int h, int mode) {
  ofSetPixelDensitySource(windowPixelDensity);
  ofAppState& state = ofGetAppState();
  state.closeWindow();
  state.width = w;
  state.height = h;
  bool fullscreen = mode == OF_FULLSCREEN || ofGetRunOptions().fullscreen;
  int samples = window ? window->getRequestedSamples() : 4;
  const bool grown = window && window->isGrownToDesktop();
  state.window = ofWindow::open(w, h, fullscreen, samples, state.title, grown);
  if (!state.window)
    return false;
  // Before the icon: a request the display refuses must not end the game.
  ofEndOnLostDisplay();
  if (window && !window->getIconFile().empty()) {
    ofPixels icon;
    if (ofLoadImage(icon, window->getIconFile())) {
      if (std::max(icon.getWidth(), icon.getHeight()) > ofWindow::kLargestIcon) {
        ofLogLinef("app", "the icon %s is %d x %d: shown at most %d pixels a side",
                   ofToDataPath(window->getIconFile()).c_str(), icon.getWidth(), icon.getHeight(),
                   ofWindow::kLargestIcon);
      }
      state.window->setIcon(icon);
    }
  }
  ofRenderer& renderer = ofGetRenderer();
  renderer.contextCreated();
  renderer.setWindowTarget(state.window->getTarget());
  // The first picture shown costs the driver its set-up too (a multisampled window's
  // resolve, on software GL): a black one now, while the window opens.
  renderer.warmUp();
  state.window->swap();
  ofSetupScreenPerspective(static_cast<float>(w), static_cast<float>(h));
  state.applySwapInterval();
  return true;
}

int ofRunApp(ofBaseApp* app) {
  ofMainLoop loop(app);
  if (loop.start()) {
    while (loop.frame()) {
    }
  }
  return loop.finish();
}

void ofExit(int status) {
  ofAppState& state = ofGetAppState();
  state.exitRequested = true;
  state.exitStatus = status;
}

void ofSetFrameRate(int targetRate) {
  ofGetAppState().pacer.setTargetRate(targetRate);
}

void ofSetVerticalSync(bool sync) {
  ofAppState& state = ofGetAppState();
  state.verticalSync = sync;
  state.applySwapInterval();
}

void ofSetWindowTitle(const std::string& title) {
  ofAppState& state = ofGetAppState();
  state.title = title;
  if (state.window)
    state.window->setTitle(title);
}

void ofSetVolume(float volume) {
  ofAppState& state = ofGetAppState();
  state.volume = std::clamp(volume, 0.0f, 1.0f);
  ofSoundSetMasterGain(state.volume);
}

float ofGetVolume() {
  return ofGetAppState().volume;
}
