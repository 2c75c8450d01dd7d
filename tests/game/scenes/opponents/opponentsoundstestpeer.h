#pragma once
// Whether an opponent's own sound plays, for tests of the opponents' reactions.
//
//   EXPECT_TRUE(OpponentSoundsTestPeer::GlassBreakPlaying(sounds));

#include "scenes/opponents/opponentsounds.h"

struct OpponentSoundsTestPeer {
  static bool CardTablePlaying(const OpponentSounds& sounds) {
    return sounds.card_table_sound.getIsPlaying();
  }
  static bool GlassBreakPlaying(const OpponentSounds& sounds) {
    return sounds.glass_break_sound.getIsPlaying();
  }
};
