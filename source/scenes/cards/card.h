#pragma once

class Music;

// What one card of text on black shows and does: its face, its text, how long it waits
// once typed, and what it starts in the music once the hand-over its cue causes has run.
// The scene table gives every card its own.
//
//   const Card chapter{Card::Face::kTrueType, "Part II: Practice", 2};
struct Card {
  enum class Face {
    // Not a card: the row's scene is some other.
    kNone,
    // The kit's bitmap letters, typed at twenty a second (the opening story).
    kBitmap,
    // The TrueType face at 32 points, typed at five a second (the chapter titles).
    kTrueType,
  };

  Face face = Face::kNone;
  const char* text = "";
  float pause = 0;
  // Started once, after the hand-over; returns whether it started. Null: nothing.
  bool (*starts)(Music& music) = nullptr;
};
