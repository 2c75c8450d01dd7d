#pragma once
#include "kit/of.h"

// The two sounds that belong to single opponents: the card table's shuffle,
// heard from under the serve, and the glass pane breaking.
//
//   OpponentSounds sounds;                 // loads cardtable.wav, glassbreak.wav
//   sounds.PlayCardTable();
//   sounds.PlayGlassBreak(racket.x / half_court_length);
class OpponentSounds {
 public:
  OpponentSounds();

  void PlayCardTable();
  void PlayGlassBreak(float pan);

 private:
  friend struct OpponentSoundsTestPeer;

  ofSoundPlayer card_table_sound;
  ofSoundPlayer glass_break_sound;
};
