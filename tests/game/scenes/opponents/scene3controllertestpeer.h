#pragma once
// The match's opponent sounds, for tests that check one plays when its opponent reacts.
//
//   EXPECT_TRUE(OpponentSoundsTestPeer::CardTablePlaying(
//       Scene3ControllerTestPeer::Sounds(controller)));

#include "scenes/opponents/opponentsounds.h"
#include "scenes/opponents/scene3controller.h"

struct Scene3ControllerTestPeer {
  static const OpponentSounds& Sounds(const Scene3Controller& controller) {
    return controller.opponent_sounds;
  }
};
