/*
 * Gathers input events in one shared queue, in the order they were pushed, until they are taken as
 * a batch.
 */
#include "kit/app/ofeventqueue.h"

#include <utility>

void ofEventQueue::push(const ofInputEvent& event) {
  events_.push_back(event);
}

std::vector<ofInputEvent> ofEventQueue::take() {
  // Leaves an empty vector behind, so events pushed while the batch is being handled wait for the
  // next take.
  return std::exchange(events_, {});
}

ofEventQueue& ofGetEventQueue() {
  static ofEventQueue queue;
  return queue;
}

namespace {

bool& livePointerMotion() {
  static bool heard = true;
  return heard;
}

}  // namespace

void ofSetLivePointerMotion(bool heard) {
  livePointerMotion() = heard;
}

bool ofGetLivePointerMotion() {
  return livePointerMotion();
}

void ofInjectKey(int key, bool down) {
  ofGetEventQueue().push(ofInputEvent::key(key, down));
}

void ofInjectMouse(int x, int y, int button, ofMouseEventType type) {
  ofGetEventQueue().push(ofInputEvent::mouse(x, y, button, type));
}
