/*
 * Draws a rounded paper sheet and an inked ball on a 256-unit grid and scales positions, radii and
 * stroke widths by one factor, so the proportions are the same at each size.
 */
#include "tools/assetgen/pictures/icon.h"

#include "tools/assetgen/brush.h"
#include "tools/assetgen/path.h"
#include "tools/assetgen/pictures/palette.h"
#include "tools/assetgen/pictures/sketch.h"

namespace assetgen {

Canvas PaintIcon(int size) {
  Canvas canvas(size, size);
  const float unit = size / 256.0f;  // drawn on a 256-pixel grid
  auto at = [unit](float x, float y) { return Vec2{x * unit, y * unit}; };

  // A sheet with rounded corners: a cross of rectangles and four corner discs.
  const float inset = 12, corner = 36, side = 256 - 2 * inset;
  // The upright bar spans 48 to 208 across and 12 to 244 down; the second is the same bar turned,
  // leaving 36-unit corners for the discs.
  sketch::Fill(canvas, Path::Rectangle(at(inset + corner, inset), at(side - 2 * corner, side)),
               palette::kPaper);
  sketch::Fill(canvas, Path::Rectangle(at(inset, inset + corner), at(side, side - 2 * corner)),
               palette::kPaper);
  for (float x : {inset + corner, 256 - inset - corner}) {
    for (float y : {inset + corner, 256 - inset - corner})
      sketch::Disc(canvas, at(x, y), corner * unit, palette::kPaper);
  }

  const Vec2 ball = at(124, 124);
  const float radius = 78 * unit;
  sketch::Disc(canvas, ball + at(12, 10), radius, palette::kFirstMatch);
  sketch::Disc(canvas, ball, radius, palette::kInk);
  Brush seam({palette::kPaper, 9 * unit, 0.3f * unit, 30, 0.4f}, 94);
  // The arc's ends lie about 83 units from the ball's centre, past its 78-unit edge, so the seam
  // crosses the whole ball.
  seam.Draw(canvas, sketch::Arc(ball + at(-92, 0), 54 * unit, 64 * unit, -1.0f, 1.0f, 16));
  seam.Draw(canvas, sketch::Arc(ball + at(92, 0), 54 * unit, 64 * unit, 2.14f, 4.14f, 16));
  return canvas;
}

}  // namespace assetgen
