#pragma once
#include <cstdint>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/path.h"
#include "tools/assetgen/valuenoise.h"

namespace assetgen {

// Line work by hand: every stroke follows a smooth curve through its points but wanders
// sideways, swells and thins with pressure, tapers at the ends and, with a broad nib, is
// thin along one direction and thick across it. Each stroke wanders differently.
//   Brush pen({ink, 3.0f}, 5);
//   pen.Draw(canvas, {{100, 100}, {160, 80}, {220, 120}});
//   pen.Line(canvas, {0, 600}, {1024, 604});
class Brush {
 public:
  struct Style {
    Colour ink;
    float width = 3;         // full width in pixels at full pressure
    float wobble = 0.8f;     // sideways wander in pixels
    float wavelength = 70;   // pixels between turns of the wander
    float taper = 0.35f;     // width at the very ends, relative
    float pressure = 0.25f;  // random swelling, relative
    float nib = 0;           // 0 a round pen, 1 a broad nib
    float nib_angle = 0.5f;  // direction (radians) in which a broad nib draws thinnest
    float dryness = 0;       // 0 solid ink, 1 ink broken up by the paper's tooth
    Canvas::Blend blend = Canvas::Blend::kOver;
  };

  Brush(Style style, std::uint32_t seed);

  Style& Styled() { return style_; }
  // The coverage of one stroke through the points.
  Mask Trace(const std::vector<Vec2>& points, int width, int height);
  void Draw(Canvas& canvas, const std::vector<Vec2>& points);
  void Line(Canvas& canvas, Vec2 from, Vec2 to);
  // Every contour of the path drawn round once, the ends overlapping a little.
  void Outline(Canvas& canvas, const Path& path);
  // Parallel strokes at the given angle, spacing pixels apart, inside the region only.
  void Hatch(Canvas& canvas, const Mask& region, float angle, float spacing);
  // Paints a coverage in this brush's ink (with its dryness).
  void Ink(Canvas& canvas, const Mask& mask);

 private:
  Style style_;
  ValueNoise noise_;
  std::uint32_t strokes_ = 0;
};

}  // namespace assetgen
