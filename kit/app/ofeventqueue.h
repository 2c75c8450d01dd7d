#pragma once
// The queue every key and mouse event passes through on its way to the app: the player's
// events, replayed ones and injected ones alike. Injected events are delivered at the next
// frame's event delivery, exactly like a player's, and so are recorded too.
//
//   ofInjectKey(OF_KEY_RIGHT, true);            // the bot presses RIGHT ...
//   ofInjectKey(OF_KEY_RIGHT, false);           // ... and lets go, both next frame
//   ofInjectMouse(200, 100, 0, OF_MOUSE_PRESSED);
//   ofSetLivePointerMotion(false);              // a bot's run: the real pointer's moves go

#include <vector>

#include "kit/app/ofinputevent.h"

class ofEventQueue {
 public:
  void push(const ofInputEvent& event);
  // Everything queued so far, oldest first; the queue is empty afterwards.
  std::vector<ofInputEvent> take();
  bool empty() const { return events_.empty(); }
  void clear() { events_.clear(); }

 private:
  std::vector<ofInputEvent> events_;
};

// The frame loop's queue.
ofEventQueue& ofGetEventQueue();

void ofInjectKey(int key, bool down);
void ofInjectMouse(int x, int y, int button, ofMouseEventType type);

// Whether the frame loop passes on the real pointer's moves made with no button held (on by
// default). A run played by injected events turns it off: the pointer of a shared display
// moves, and enters a new window, for reasons of its own, and the run, and what it records,
// would differ from one time to the next. Clicks and drags still come through.
void ofSetLivePointerMotion(bool heard);
bool ofGetLivePointerMotion();
