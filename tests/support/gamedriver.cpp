/*
 * Drives the application frame by frame: queued input goes out first, then the update event, then
 * the application's update and, where wanted, its draw, and last the clock steps once. Frames,
 * Updates and FramePixels share that order and differ in whether and where they draw.
 */
#include "support/gamedriver.h"

#include "parameters/constants.h"
#include "support/testwindow.h"

namespace {

// The window before anything draws, the clock before anything reads it.
template <typename... Arguments>
std::unique_ptr<Veltrane> Started(Arguments&&... arguments) {
  OpenTestWindow(window_width, window_height);
  ofClockSetFixed(true);
  ofClockReset();
  auto app = std::make_unique<Veltrane>(std::forward<Arguments>(arguments)...);
  app->setup();
  return app;
}

}  // namespace

// Started runs after kept has recorded the state, so its switch to the fixed clock is undone as
// well.
GameDriver::GameDriver(const Veltrane::Config& config)
    : kept(VELTRANE_DATA_DIR), app(Started(config)) {}

GameDriver::GameDriver(const Veltrane::Config& config, std::vector<SceneFactory> factories)
    : kept(VELTRANE_DATA_DIR), app(Started(config, std::move(factories))) {}

void GameDriver::BeginFrame() {
  for (const ofInputEvent& event : ofGetEventQueue().take()) {
    if (event.kind == ofInputEvent::KEY) {
      Key(event.code, event.down);
    } else {
      Mouse(event.x, event.y, event.mouseType);
    }
  }
  ofEventArgs args;
  ofNotifyEvent(ofEvents().update, args);
}

void GameDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    BeginFrame();
    app->update();
    app->draw();
    // The step comes after the draw, so that update and draw of one frame see the same time.
    ofClockAdvanceFrame();
  }
}

void GameDriver::Updates(int count) {
  for (int i = 0; i < count; ++i) {
    BeginFrame();
    app->update();
    ofClockAdvanceFrame();
  }
}

// Counts as one frame, like Frames(1). The clock may step before the pixels are read, since
// reading only copies what the buffer already holds.
ofPixels GameDriver::FramePixels() {
  BeginFrame();
  app->update();
  ofFbo frame;
  frame.allocate(window_width, window_height, GL_RGBA);
  frame.begin(true);
  app->draw();
  frame.end();
  ofClockAdvanceFrame();
  ofPixels pixels;
  frame.readToPixels(pixels);
  return pixels;
}

void GameDriver::Key(int key, bool down) {
  ofKeyEventArgs args;
  args.key = key;
  ofNotifyEvent(down ? ofEvents().keyPressed : ofEvents().keyReleased, args);
}

void GameDriver::Mouse(int x, int y, ofMouseEventType type) {
  ofMouseEventArgs args;
  args.x = x;
  args.y = y;
  args.button = 0;
  ofCoreEvents& events = ofEvents();
  // A type with no case here is dropped without a notification, also when it comes from the queue.
  switch (type) {
    case OF_MOUSE_MOVED:
      ofNotifyEvent(events.mouseMoved, args);
      break;
    case OF_MOUSE_PRESSED:
      ofNotifyEvent(events.mousePressed, args);
      break;
    case OF_MOUSE_DRAGGED:
      ofNotifyEvent(events.mouseDragged, args);
      break;
    case OF_MOUSE_RELEASED:
      ofNotifyEvent(events.mouseReleased, args);
      break;
  }
}
