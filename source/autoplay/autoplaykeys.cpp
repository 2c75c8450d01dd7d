/*
 * Injects key events and keeps track of the keys that are down, with taps apart from holds because
 * taps end at the next BeginFrame.
 */
#include "autoplay/autoplaykeys.h"

#include "kit/of.h"

void AutoplayKeys::BeginFrame() {
  // Noted before the set is emptied; it keeps Idle false throughout the frame that releases a tap.
  released_this_frame = !taps.empty();
  for (int key : taps)
    ofInjectKey(key, false);
  taps.clear();
}

void AutoplayKeys::Tap(int key) {
  if (taps.count(key) != 0 || held.count(key) != 0)
    return;
  ofInjectKey(key, true);
  taps.insert(key);
}

void AutoplayKeys::Hold(int key, bool down) {
  if (Holding(key) == down)
    return;
  ofInjectKey(key, down);
  if (down) {
    held.insert(key);
  } else {
    held.erase(key);
  }
}

void AutoplayKeys::ReleaseAll() {
  // Keeps a true from BeginFrame, which may have released taps earlier this frame.
  released_this_frame = released_this_frame || !taps.empty() || !held.empty();
  for (int key : taps)
    ofInjectKey(key, false);
  for (int key : held)
    ofInjectKey(key, false);
  taps.clear();
  held.clear();
}

bool AutoplayKeys::Idle() const {
  return taps.empty() && !released_this_frame;
}

bool AutoplayKeys::Holding(int key) const {
  return held.count(key) != 0;
}
