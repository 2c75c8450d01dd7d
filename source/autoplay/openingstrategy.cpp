/*
 * Taps the space key on the introduction slot after 60 frames.
 */
#include "autoplay/openingstrategy.h"

#include "app/scenetable.h"

OpeningStrategy::OpeningStrategy() : TapStrategy(' ', 60) {}

bool OpeningStrategy::Plays(unsigned slot, const Scene&) const {
  return slot == SlotIndex(Slot::kIntroduction);
}
