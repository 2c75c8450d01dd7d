#pragma once
#include "tools/assetgen/colour.h"

// The colours every picture shares: paper, ink and one accent for each chapter of the game.
namespace assetgen::palette {

inline constexpr Colour kPaper{0.949f, 0.925f, 0.871f, 1};    // warm off-white sheet
inline constexpr Colour kInk{0.149f, 0.141f, 0.161f, 1};      // soft near-black
inline constexpr Colour kGraphite{0.42f, 0.41f, 0.43f, 1};    // pencil grey
inline constexpr Colour kFirstMatch{0.36f, 0.53f, 0.69f, 1};  // washed cornflower blue
inline constexpr Colour kOpponents{0.72f, 0.33f, 0.24f, 1};   // split-flap vermilion
inline constexpr Colour kPractice{0.26f, 0.47f, 0.45f, 1};    // practice-hall teal
inline constexpr Colour kTrees{0.45f, 0.54f, 0.29f, 1};       // moss green
inline constexpr Colour kNight{0.085f, 0.10f, 0.17f, 1};      // the opening drive's sky

}  // namespace assetgen::palette
