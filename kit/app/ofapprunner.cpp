/*
 * Opens the window and drives the app to its end, working on the one ofAppState that ofSetupOpenGL
 * fills and the setters change. ofSetupOpenGL comes first, as it makes the window and readies the
 * renderer; ofRunApp then steps an ofMainLoop through start, frame and finish. Natively that is a
 * plain loop on the stack, while in the browser build the page calls browserFrame and the run
 * lives on the heap.
 */
#include "kit/app/ofapprunner.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

// Target pixels per window pixel, worked out afresh at each call: a target 1280 high for a height
// of 640 gives 2. Without a window or a height it is 1.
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
  // On a second call the old window and its GL objects go before a new one is opened.
  state.closeWindow();
  state.width = w;
  state.height = h;
  bool fullscreen = mode == OF_FULLSCREEN || ofGetRunOptions().fullscreen;
  const bool grown = window && window->isGrownToDesktop();
  state.window = ofWindow::open(w, h, fullscreen, state.title, grown);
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
  // The samples asked for stand for smooth edges, which the shapes now draw themselves.
  renderer.setSmoothEdges(!window || window->getRequestedSamples() > 0);
  renderer.setWindowTarget(state.window->getTarget());
  // The first picture shown costs the driver its set-up too: a black one now, while the
  // window opens.
  renderer.warmUp();
  state.window->swap();
  ofSetupScreenPerspective(static_cast<float>(w), static_cast<float>(h));
  state.applySwapInterval();
  return true;
}

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserRun {
  BrowserRun(ofBaseApp* app, const std::function<int(int)>& after) : loop(app), afterLoop(after) {}
  ofMainLoop loop;
  std::function<int(int)> afterLoop;
  bool timed = false;
};

// Takes the status before run is deleted, then hands it to the page's veltraneEnded hook if there
// is one.
void endBrowserRun(BrowserRun* run) {
  int status = run->loop.finish();
  if (run->afterLoop)
    status = run->afterLoop(status);
  delete run;
  EM_ASM(
      {
        if (Module.veltraneEnded)
          Module.veltraneEnded($0);
      },
      status);
}

void browserFrame(void* data) {
  auto* run = static_cast<BrowserRun*>(data);
  if (!run->timed) {
    // The timing can only be set once a main loop is installed, and the call installing it does
    // not return, so the first frame does it.
    run->timed = true;
    // Uncapped runs (tests, benchmarks) go frame after frame, not at the display's rate.
    if (ofGetRunOptions().uncapped)
      emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  }
  if (run->loop.frame())
    return;
  emscripten_cancel_main_loop();
  endBrowserRun(run);
}

}  // namespace

int ofRunApp(ofBaseApp* app, const std::function<int(int)>& afterLoop) {
  // On the heap, since the final 1 given to emscripten_set_main_loop_arg leaves this function by
  // an exception; endBrowserRun frees it.
  auto* run = new BrowserRun(app, afterLoop);
  if (!run->loop.start()) {
    endBrowserRun(run);
    return 1;
  }
  emscripten_set_main_loop_arg(browserFrame, run, 0, 1);
  return 0;
}

#else

int ofRunApp(ofBaseApp* app, const std::function<int(int)>& afterLoop) {
  ofMainLoop loop(app);
  if (loop.start()) {
    while (loop.frame()) {
    }
  }
  // Reached after a failed start too, so finish supplies the status either way.
  const int status = loop.finish();
  return afterLoop ? afterLoop(status) : status;
}

#endif

void ofExit(int status) {
  ofAppState& state = ofGetAppState();
  // Only leaves a request for the loop, so the code after the call still runs.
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
  // Kept even without a window, as ofSetupOpenGL opens the next one with it.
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
