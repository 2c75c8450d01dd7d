/*
 * Keeps the scenes in one compile-time table, from which the application's factories and the
 * soundtrack's cues are both built. Rows share one signature for their create function: Made drops
 * the row, while CardMade reads the card and cue from it, so one function serves all four cards.
 */
#include "app/scenetable.h"

#include "scenes/cards/interlude1.h"
#include "scenes/ending/scene5.h"
#include "scenes/firstmatch/scene1.h"
#include "scenes/introduction/introduction.h"
#include "scenes/opponents/scene3.h"
#include "scenes/practice/scene2.h"
#include "scenes/treepeople/scene4.h"
#include "sound/soundtrack.h"

namespace {

// The scene's own Create is a template argument, so each instantiation is a plain function that
// fits SceneRow::create and can stand in a constexpr table.
template <std::unique_ptr<Scene> (*create)(SceneHost&, ofVec3f)>
std::unique_ptr<Scene> Made(SceneHost& host, ofVec3f position, const SceneRow&) {
  return create(host, position);
}

std::unique_ptr<Scene> CardMade(SceneHost& host, ofVec3f position, const SceneRow& row) {
  return Interlude1::Create(host, position, row.card, row.cue);
}

constexpr const char* kStory =
    "You have not held a racket in years, but your hand knows the grip.\n"
    "The park is quiet. Only the swifts fly above you.\n"
    "Across the net, someone waits for you.\n"
    "\n"
    "It is only a friendly game. Keep the ball in play.\n"
    "But the court feels thin already, as if it could turn.\n"
    "\n"
    "Hold on to your racket.\n"
    "\n"
    "Serve when you are ready.";

using Face = Card::Face;

// One row a line, so that the table reads as one.
// clang-format off
constexpr std::array<SceneRow, kSlotCount> kScenes = {{
    {Slot::kIntroduction, "introduction", IntroductionController::kCue, {}, Made<Introduction::Create>},
    {Slot::kStory, "story", "scene1", {Face::kBitmap, kStory, 0}, CardMade},
    {Slot::kFirstMatch, "scene1", "", {}, Made<Scene1::Create>},
    {Slot::kChapter1, "chapter1", "scene3", {Face::kTrueType, "Part I: Ten Opponents", 2, Soundtrack::StartOpponentLoops}, CardMade},
    {Slot::kOpponents, "scene3", "", {}, Made<Scene3::Create>},
    {Slot::kChapter2, "chapter2", "scene2", {Face::kTrueType, "Part II: Practice", 2}, CardMade},
    {Slot::kPractice, "scene2", "", {}, Made<Scene2::Create>},
    {Slot::kChapter3, "chapter3", "scene4", {Face::kTrueType, "Part III: Tree People", 2}, CardMade},
    {Slot::kTreePeople, "scene4", "", {}, Made<Scene4::Create>},
    {Slot::kEnding, "scene5", Scene5Controller::kCue, {}, Made<Scene5::Create>},
}};
// clang-format on

constexpr bool InSlotOrder() {
  for (unsigned i = 0; i < kSlotCount; ++i) {
    // Swapping the first two rows puts slot 1 at index 0 and stops the build. A row left out is
    // caught too: the last element is zero-filled, giving slot 0 at index 9.
    if (SlotIndex(kScenes[i].slot) != i)
      return false;
  }
  return true;
}
static_assert(InSlotOrder(), "a row stands at its slot");

}  // namespace

// The table has static storage, so references to its rows stay valid; the factories in Veltrane
// capture them.
const std::array<SceneRow, kSlotCount>& SceneTable() {
  return kScenes;
}

// Rows with an empty cue are kept, so an index here is also a slot number.
std::vector<Soundtrack::SlotCue> SceneCues() {
  std::vector<Soundtrack::SlotCue> cues;
  for (const SceneRow& row : kScenes)
    cues.push_back({row.cue, row.card.starts});
  return cues;
}
