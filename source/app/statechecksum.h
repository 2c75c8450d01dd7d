#pragma once

#include <cstdint>

#include "kit/of.h"

class Scene;

// A cheap summary of where play stands, for runs that must play the same game: the next draw
// of the game's random generator, the slot, and every position and velocity the scene's rally
// shows. Any divergence of play soon changes it; drawing never does.
//
//   std::fprintf(stderr, "checksum %016llx\n", StateChecksum::Of(slot, scene));
class StateChecksum {
 public:
  static unsigned long long Of(unsigned slot, const Scene* scene);

 private:
  void Add(std::uint32_t word);
  void Add(float value);
  void Add(ofVec2f value);

  // 64-bit FNV-1a over the words, byte by byte.
  std::uint64_t hash = 14695981039346656037ull;
};
