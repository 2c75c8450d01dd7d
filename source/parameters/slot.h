#pragma once

// The scene list in play order: a scene's slot is its place in it. The application builds
// its scenes in this order and the trace names them by it; the soundtrack, the bot's
// strategies and the benchmarks name the slots they mean through it.
//
//   if (slot == SlotIndex(Slot::kPractice)) ...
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
