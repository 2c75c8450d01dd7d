#pragma once
// The queue every key and mouse event passes through on its way to the app: the player's
// events, replayed ones and injected ones alike. Injected events are delivered at the next
// frame's event delivery, exactly like a player's, and so are recorded too.
//
//   ofInjectKey(OF_KEY_RIGHT, true);            // the bot presses RIGHT ...
//   ofInjectKey(OF_KEY_RIGHT, false);           // ... and lets go, both next frame
//   ofInjectMouse(200, 100, 0, OF_MOUSE_PRESSED);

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
