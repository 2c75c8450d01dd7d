/*
 * Counts frames up to the wait, then taps as soon as the keys are idle and counts anew.
 */
#include "autoplay/tapstrategy.h"

#include "autoplay/autoplaykeys.h"

TapStrategy::TapStrategy(int key, int wait_frames) : key(key), wait_frames(wait_frames) {}

void TapStrategy::Start() {
  frames_waited = 0;
}

void TapStrategy::Play(const Scene&, AutoplayKeys& keys) {
  if (++frames_waited < wait_frames || !keys.Idle())
    return;
  keys.Tap(key);
  frames_waited = 0;
}
