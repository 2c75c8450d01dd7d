#pragma once
#include <string>

#include "tools/assetgen/audio/track.h"

namespace assetgen::audio {

// A rendered sound and the file name the game loads it by.
struct SoundFile {
  std::string name;
  Track track;
};

}  // namespace assetgen::audio
