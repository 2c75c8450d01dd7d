#pragma once

#include <array>
#include <memory>

#include <vector>

#include "kit/math/ofvec3f.h"
#include "scenes/cards/card.h"
#include "sound/soundtrack.h"

class Scene;
class SceneHost;

// The scenes in play order, one row each: a scene's slot is its place in the table. The
// application builds its scene list from it and the trace names the slots by it; the
// soundtrack's parts follow its cues. A new scene is one new row (and a name below) and
// its folder.
//
//   if (slot == SlotIndex(Slot::kPractice)) ...
//   const SceneRow& row = SceneTable()[slot];
enum class Slot : unsigned {
  kIntroduction,
  kStory,
  kFirstMatch,
  kChapter1,
  kOpponents,
  kChapter2,
  kPractice,
  kChapter3,
  kTreePeople,
  kEnding,
};

constexpr unsigned SlotIndex(Slot slot) {
  return static_cast<unsigned>(slot);
}

constexpr unsigned kSlotCount = SlotIndex(Slot::kEnding) + 1;

struct SceneRow {
  Slot slot;
  // Its name as the trace shows it.
  const char* name;
  // The music cue its start triggers; empty when it triggers none.
  const char* cue;
  // What the card shows and starts; Face::kNone for every scene but the cards.
  Card card;
  // Makes its scene where the player's racket was.
  std::unique_ptr<Scene> (*create)(SceneHost& host, ofVec3f position, const SceneRow& row);
};

const std::array<SceneRow, kSlotCount>& SceneTable();
// What each slot does to the music, in play order, as the soundtrack takes it.
std::vector<Soundtrack::SlotCue> SceneCues();
