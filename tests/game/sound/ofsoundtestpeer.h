#pragma once
// Which file a sound plays and how loud it is now, for the tests of what plays when.
//
//   EXPECT_EQ(OfSoundTestPeer::FileName(sound), "tree5.wav");

#include <string>

#include "sound/ofsound.h"

struct OfSoundTestPeer {
  static const std::string& FileName(const OfSound& sound) { return sound.file_name; }
  // The loudness applied to the player.
  static float Volume(const OfSound& sound) { return sound.volume; }
};
