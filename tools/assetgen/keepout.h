#pragma once
#include <array>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/vec2.h"

// The places where the game draws text or play over a picture, in window pixels (the
// backdrops and cards are drawn 1:1 over the 1024 x 640 window), each with the ink the game
// draws there. A picture keeps its zones free of lettering and strong detail, in tones that
// ink stands out from:
//
//   Canvas card = ...;
//   keepout::Hold(card, keepout::Card(7));   // the last step of painting
namespace assetgen::keepout {

enum class Ink {
  kBlack,
  kWhite,
  kRed,    // the practice's counter, pure red
  kBoxed,  // text on an opaque black box: the art under it only has to stay calm
};

// Text wants calm ground under it; play only wants its ink to stand out.
enum class Use { kText, kPlay };

struct Zone {
  const char* what;
  int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
  Ink ink;
  Use use;

  bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The least contrast ratio (relative luminance, as WCAG measures it) a picture keeps against
// the ink of every zone it lies under.
inline constexpr double kLeastContrast = 4.5;

std::vector<Zone> FirstMatch();
std::vector<Zone> Practice();
std::vector<Zone> TreePeople();
std::vector<Zone> Card(int opponent);

// The four edges of the score's obstacle in window pixels, from the game's kEightEdges.
std::vector<std::array<Vec2, 2>> ObstacleEdges();

// The relative luminance of an sRGB colour, and the contrast ratio of two luminances.
double Luminance(const Colour& colour);
double Contrast(double a, double b);

// Moves each pixel under the zones just far enough in luminance, keeping its hue, that it keeps
// kLeastContrast against every ink drawn over it, with a margin for 8-bit rounding. Pictures
// are composed to need little of it; it makes the rule hold whatever a brush left behind.
void Hold(Canvas& canvas, const std::vector<Zone>& zones);

}  // namespace assetgen::keepout
