#include "scenes/opponents/opponentsounds.h"

OpponentSounds::OpponentSounds() {
  card_table_sound.loadSound("cardtable.wav", false);
  // The table stands under the serve, 0.377 of the way to the far wall.
  card_table_sound.setPan(0.377f);
  glass_break_sound.loadSound("glassbreak.wav", false);
}

void OpponentSounds::PlayCardTable() {
  card_table_sound.play();
}

void OpponentSounds::PlayGlassBreak(float pan) {
  glass_break_sound.setPan(pan);
  glass_break_sound.play();
}
