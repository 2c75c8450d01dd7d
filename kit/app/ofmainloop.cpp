/*
 * Runs a game from setup to exit: start prepares the run, frame does one step and returns true
 * while the run should go on, and finish tears everything down and gives the exit status. A frame
 * gathers window, pad or replayed input into a queue, delivers it to listeners and app, updates,
 * shows the picture drawn before, and draws the next. Losing the focus can set paused_, which
 * holds back delivery, updates and drawing while window events are still polled. Output files that
 * cannot be written are reported and turn a status of 0 into 1.
 */
#include "kit/app/ofmainloop.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "kit/app/ofappstate.h"
#include "kit/app/ofcoreevents.h"
#include "kit/app/ofeventqueue.h"
#include "kit/app/ofinputfile.h"
#include "kit/app/ofrunoptions.h"
#include "kit/graphics/ofgl.h"
#include "kit/graphics/ofgraphics.h"
#include "kit/graphics/ofrenderer.h"
#include "kit/image/ofimagecodec.h"
#include "kit/sound/sound.h"
#include "kit/utils/ofclock.h"
#include "kit/utils/oflog.h"
#include "kit/utils/ofoutputfailure.h"

namespace {

// The text SDL made for the key press just taken from its queue, if it comes next.
std::string takeText() {
  // Peeking over the full range sees only the head of the queue, so text that belongs to a later
  // key press is left where it is.
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
      next.type == SDL_TEXTINPUT) {
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return next.text.text;
  }
  return "";
}

// How long the sound takes to fade out when the window loses the focus, and back in.
constexpr float kFocusFadeSeconds = 0.5f;

bool togglesFullscreen(const SDL_Keysym& key) {
  return key.sym == SDLK_F11 ||
         ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0);
}

// With several buttons down the first of left, middle and right wins. The numbers are SDL's less
// one, as in the button events below.
int heldButton(Uint32 state) {
  if (state & SDL_BUTTON_LMASK)
    return 0;
  if (state & SDL_BUTTON_MMASK)
    return 1;
  if (state & SDL_BUTTON_RMASK)
    return 2;
  return -1;
}

}  // namespace

// Takes ownership: finish deletes the app, so it must come from new.
ofMainLoop::ofMainLoop(ofBaseApp* app) : app_(app) {}

ofMainLoop::~ofMainLoop() {
  finish();
}

bool ofMainLoop::start() {
  ofAppState& state = ofGetAppState();
  const ofRunOptions& options = ofGetRunOptions();
  if (!state.window) {
    ofLogLine("app", "no window is open: ofSetupOpenGL must succeed before ofRunApp");
    status_ = 1;
    return false;
  }
  // Read before the record file is opened, so a bad replay file ends the run without touching a
  // recording.
  if (!options.inputFile.empty()) {
    std::string error;
    if (!ofInputFile::read(options.inputFile, replay_, error)) {
      ofLogLine("app", error);
      status_ = 2;
      return false;
    }
  }
  if (!options.recordFile.empty()) {
    std::string error;
    if (!record_.open(options.recordFile, error))
      failRecord(error);
  }
  shotsTaken_.assign(options.screenshots.size(), false);
  // Cleared before setup, so that an exit asked for in setup is still seen by the return below.
  state.exitRequested = false;
  state.exitStatus = 0;
  state.volume = 1.0f;
  gamepad_.open(options.gamepadMappingFiles);
  state.pacer.reset();
  state.applySwapInterval();
  ofClockSetFixed(options.fixedClock);
  ofClockReset();
  started_ = true;
  app_->setup();
  // A maxFrames of 0 runs setup and no frame; a negative one sets no limit.
  return !state.exitRequested && options.maxFrames != 0;
}

bool ofMainLoop::frame() {
  ofAppState& state = ofGetAppState();
  const ofRunOptions& options = ofGetRunOptions();
  ofRenderer& renderer = ofGetRenderer();
  long long frameNumber = ofGetFrameNum();

  pollWindowEvents();
  // This branch returns before the queue is taken and before the frame count moves, so events
  // gathered meanwhile wait for the first frame after the pause.
  if (paused_) {
    // The game stands still and the last picture stays on screen.
    presentDrawnFrame();
    ofSoundUpdate();
    state.pacer.idle();
    return !(state.exitRequested || windowClosed_);
  }
  ofEventQueue& queue = ofGetEventQueue();
  // Relies on the replay being in frame order. Comparing with <= rather than == lets an event
  // whose frame has already gone by be delivered late instead of blocking the rest.
  while (replayNext_ < replay_.size() && replay_[replayNext_].frame <= frameNumber) {
    queue.push(replay_[replayNext_++]);
  }
  for (ofInputEvent& event : queue.take()) {
    // Stamped with the frame that delivers it, which is the number a recording must hold for its
    // replay to match.
    event.frame = frameNumber;
    deliver(event);
  }

  ofEventArgs updateArgs;
  ofEvents().update.notify(updateArgs);
  app_->update();
  presentDrawnFrame();

  if (!options.drawOnlyScreenshots || screenshotDue(frameNumber)) {
    // Black bars round the letterboxed picture, then the picture's own background.
    ofRenderTarget whole = state.window->getWholeTarget();
    ofRenderTarget picture = state.window->getTarget();
    if (picture.width != whole.width || picture.height != whole.height) {
      renderer.setWindowTarget(whole);
      renderer.clear(ofColor::black);
    }
    renderer.setWindowTarget(picture);
    renderer.clear(ofGetStyle().bgColor);
    ofSetupScreenPerspective(static_cast<float>(state.width), static_cast<float>(state.height));
    app_->draw();
    renderer.endFrame();
    // Must come before the swap: the picture is read from the back buffer, whose content is
    // undefined once swapped.
    takeScreenshots(frameNumber);
    // The renderer starts on the picture now; it is shown after the next update, so a
    // renderer that draws on the CPU (llvmpipe) works while the game updates, not after.
    glFlush();
    framePending_ = true;
  }
  ofSoundUpdate();
  ofClockAdvanceFrame();
  ++framesRun_;
  state.pacer.endFrame(!options.uncapped);

  bool limitReached = options.maxFrames >= 0 && framesRun_ >= options.maxFrames;
  return !(state.exitRequested || windowClosed_ || limitReached);
}

// Swaps at most once for each picture drawn, so a pause or a frame that skipped drawing does not
// bring up an old buffer. A picture drawn in frame 5 is normally shown in frame 6.
void ofMainLoop::presentDrawnFrame() {
  if (!framePending_)
    return;
  framePending_ = false;
  ofGetAppState().window->swap();
}

void ofMainLoop::pollWindowEvents() {
  ofAppState& state = ofGetAppState();
  // A replayed run hears only its file, so it plays the same every time.
  ofEventQueue live;
  // During a replay, live goes out of scope with whatever was pushed to it; closing the window and
  // the fullscreen keys still work.
  ofEventQueue& queue = ofGetRunOptions().inputFile.empty() ? ofGetEventQueue() : live;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        windowClosed_ = true;
        break;
      case SDL_KEYDOWN: {
        std::string text = takeText();  // a repeat's text goes too
        if (!event.key.repeat)
          handleKeyDown(event.key, text, queue);
        break;
      }
      case SDL_KEYUP: {
        // This is -1 when the press was not reported, such as F11, or was already let go when the
        // focus went.
        int code = state.keyboard.release(event.key.keysym.scancode);
        if (code >= 0)
          queue.push(ofInputEvent::key(code, false));
        break;
      }
      case SDL_MOUSEMOTION: {
        int x = 0, y = 0;
        state.window->toLogical(event.motion.x, event.motion.y, x, y);
        int button = heldButton(event.motion.state);
        if (button < 0 && !ofGetLivePointerMotion())
          break;
        queue.push(button < 0 ? ofInputEvent::mouse(x, y, 0, OF_MOUSE_MOVED)
                              : ofInputEvent::mouse(x, y, button, OF_MOUSE_DRAGGED));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int x = 0, y = 0;
        state.window->toLogical(event.button.x, event.button.y, x, y);
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        queue.push(ofInputEvent::mouse(x, y, event.button.button - 1,
                                       down ? OF_MOUSE_PRESSED : OF_MOUSE_RELEASED));
        break;
      }
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          followFocus(false, queue);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          followFocus(true, queue);
        break;
      default: {
        std::vector<ofInputEvent> keys;
        gamepad_.handle(event, keys);
        for (const ofInputEvent& key : keys)
          queue.push(key);
        break;
      }
    }
  }
}

void ofMainLoop::handleKeyDown(const SDL_KeyboardEvent& key, const std::string& text,
                               ofEventQueue& queue) {
  ofAppState& state = ofGetAppState();
  // Handled before keyboard.press, so the key is not stored as held and its release later reaches
  // nobody.
  if (togglesFullscreen(key.keysym)) {
    state.window->setFullscreen(!state.window->isFullscreen());
    return;
  }
  int code = state.keyboard.press(key.keysym.scancode, key.keysym.sym, key.keysym.mod, text);
  if (code >= 0)
    queue.push(ofInputEvent::key(code, true));
}

void ofMainLoop::followFocus(bool focused, ofEventQueue& queue) {
  // Runs made to repeat exactly go on whatever the window manager does with the focus.
  const ofRunOptions& options = ofGetRunOptions();
  if (options.fixedClock || options.uncapped || !options.inputFile.empty())
    return;
  // A repeated focus event changes nothing; going on would let go of keys or start the fade a
  // second time.
  if (paused_ == !focused)
    return;
  paused_ = !focused;
  if (paused_) {
    // Their releases would go to another window: the keys are let go now, and the game
    // hears it when it resumes.
    std::vector<ofInputEvent> keys;
    for (int code : ofGetAppState().keyboard.releaseAll()) {
      keys.push_back(ofInputEvent::key(code, false));
    }
    gamepad_.releaseAll(keys);
    for (const ofInputEvent& key : keys)
      queue.push(key);
  }
  // The game's clock stands still too, unless the game has paused it itself (it then
  // ends its own pause).
  if (paused_ && !ofClockIsPaused()) {
    ofClockSetPaused(true);
    // Remembers that the loop made this pause, so neither resuming nor finish ends one the game
    // made.
    clockPaused_ = true;
  } else if (!paused_ && clockPaused_) {
    ofClockSetPaused(false);
    clockPaused_ = false;
  }
  ofSoundSetMasterGain(paused_ ? 0.0f : ofGetAppState().volume, kFocusFadeSeconds);
}

void ofMainLoop::failRecord(const std::string& reason) {
  ofReportOutputFailure("cannot write the record file " +
                        ofQuoteForMessage(ofGetRunOptions().recordFile) + ": " + reason);
  // A recording cut short would replay a different game: none is kept.
  record_.abandon();
}

void ofMainLoop::deliver(const ofInputEvent& event) {
  if (record_.isOpen()) {
    const std::string line = ofFormatInputEvent(event) + '\n';
    if (!record_.write(line.data(), line.size()))
      failRecord(std::strerror(errno));
  }
  ofCoreEvents& events = ofEvents();
  if (event.kind == ofInputEvent::KEY) {
    ofKeyEventArgs args;
    args.key = event.code;
    if (event.down) {
      events.keyPressed.notify(args);
      app_->keyPressed(event.code);
    } else {
      events.keyReleased.notify(args);
      app_->keyReleased(event.code);
    }
    return;
  }
  ofMouseEventArgs args;
  args.x = event.x;
  args.y = event.y;
  args.button = event.button;
  // Set before the listeners are called, so both they and the app's handler find the new position
  // in the app.
  app_->mouseX = event.x;
  app_->mouseY = event.y;
  switch (event.mouseType) {
    case OF_MOUSE_MOVED:
      events.mouseMoved.notify(args);
      app_->mouseMoved(event.x, event.y);
      break;
    case OF_MOUSE_DRAGGED:
      events.mouseDragged.notify(args);
      app_->mouseDragged(event.x, event.y, event.button);
      break;
    case OF_MOUSE_PRESSED:
      events.mousePressed.notify(args);
      app_->mousePressed(event.x, event.y, event.button);
      break;
    case OF_MOUSE_RELEASED:
      events.mouseReleased.notify(args);
      app_->mouseReleased(event.x, event.y, event.button);
      break;
  }
}

bool ofMainLoop::screenshotDue(long long frameNumber) const {
  for (const auto& shot : ofGetRunOptions().screenshots) {
    if (shot.first == frameNumber)
      return true;
  }
  return false;
}

void ofMainLoop::takeScreenshots(long long frameNumber) {
  const auto& shots = ofGetRunOptions().screenshots;
  // Goes on after a match, since several files may ask for the same frame.
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const auto& [frame, file] = shots[i];
    if (frame != frameNumber)
      continue;
    // Marked before saving, so a failed save is reported once, not again as a missed frame.
    shotsTaken_[i] = true;
    ofRenderTarget picture = ofGetAppState().window->getTarget();
    ofPixels pixels;
    // Four bytes a pixel keep every row a multiple of 4, GL's default row alignment, so no padding
    // lands between rows.
    pixels.allocate(picture.width, picture.height, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(picture.x, picture.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.getPixels());
    // GL hands over the bottom row first, so the picture is turned upright before it is saved.
    pixels.mirror(true, false);
    // The window's alpha is not what the player sees.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
      pixels[i] = 255;
    std::string error;
    if (!ofImageCodec::save(file, pixels, error))
      ofReportOutputFailure(error);
  }
}

void ofMainLoop::reportMissedScreenshots() const {
  const auto& shots = ofGetRunOptions().screenshots;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    if (!shotsTaken_[i]) {
      ofReportOutputFailure("cannot save picture " + ofQuoteForMessage(shots[i].second) +
                            ": the run ended before frame " + std::to_string(shots[i].first));
    }
  }
}

// Does its work once; later calls, such as the destructor's, only return the status.
int ofMainLoop::finish() {
  if (finished_)
    return status_;
  finished_ = true;
  ofAppState& state = ofGetAppState();
  if (started_) {
    app_->exit();
    if (state.exitRequested)
      status_ = state.exitStatus;
    reportMissedScreenshots();
  }
  // Deleted while the window is still open, so that GL objects the app frees in its destructor
  // still have their context.
  delete app_;
  app_ = nullptr;
  std::string error;
  if (record_.isOpen() && !record_.commit(error))
    failRecord(error);
  ofGetEventQueue().clear();
  gamepad_.close();
  paused_ = false;
  if (clockPaused_)
    ofClockSetPaused(false);
  clockPaused_ = false;
  ofSoundShutdown();
  state.closeWindow();
  // Asked last, so that missed screenshots and a failed commit count. A status already other than
  // 0 is kept.
  if (ofTakeOutputFailure() && status_ == 0)
    status_ = 1;
  return status_;
}
