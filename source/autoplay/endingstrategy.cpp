/*
 * Taps y or n on the ending slot after 180 frames.
 */
#include "autoplay/endingstrategy.h"

#include "app/scenetable.h"

EndingStrategy::EndingStrategy(bool play_again) : TapStrategy(play_again ? 'y' : 'n', 180) {}

bool EndingStrategy::Plays(unsigned slot, const Scene&) const {
  return slot == SlotIndex(Slot::kEnding);
}
