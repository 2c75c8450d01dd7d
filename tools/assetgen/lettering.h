#pragma once
#include <string>
#include <vector>

#include "tools/assetgen/vec2.h"

namespace assetgen {

// Hand-lettered glyphs as pen strokes (centre lines, not outlines) for the digits and the
// letters of the game's title. A glyph lives in a box whose top is y = 0 and whose baseline
// is y = 1; lower-case letters reach up to about 0.45.
//   auto strokes = Lettering::Set("7", {300, 320}, 400, 0.1f);   // centred, 400 px tall
//   for (const auto& stroke : strokes) pen.Draw(canvas, stroke);
class Lettering {
 public:
  using Stroke = std::vector<Vec2>;

  // The strokes of the text, its box centred on centre, `height` pixels from top to baseline,
  // leaning right by `slant` (x shift per unit of height above the baseline).
  static std::vector<Stroke> Set(const std::string& text, Vec2 centre, float height, float slant);
  // The text's width in pixels at that height.
  static float Width(const std::string& text, float height);
};

}  // namespace assetgen
