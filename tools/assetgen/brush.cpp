/*
 * Turns points into ink in two steps: Trace smooths them into a curve, displaces it with noise and
 * gives the rasterizer a radius per point, then Ink paints the resulting mask. Draw, Line and
 * Outline ink each stroke by itself, while Hatch gathers its strokes into one mask first. Every
 * traced curve moves strokes_ on, so the order of calls affects how later strokes look.
 */
#include "tools/assetgen/brush.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/rasterizer.h"

namespace assetgen {

Brush::Brush(Style style, std::uint32_t seed) : style_(style), noise_(seed) {}

Mask Brush::Trace(const std::vector<Vec2>& points, int width, int height) {
  std::vector<Vec2> curve = Path::Smooth(points, 1.5f);
  if (curve.empty())
    return Mask();
  // Each stroke reads its own stretch of the noise field.
  float lane = static_cast<float>(strokes_++) * 13.7f;
  std::vector<float> arc(curve.size(), 0.0f);
  for (std::size_t i = 1; i < curve.size(); ++i)
    arc[i] = arc[i - 1] + (curve[i] - curve[i - 1]).Length();
  float total = arc.back();
  // The taper runs over a fifth of the stroke or four widths, whichever is less, but at least one
  // pixel so that the division by ramp is never by zero. At width 3 a 200 pixel stroke gives
  // min(40, 12) = 12.
  float ramp = std::max(1.0f, std::min(total * 0.2f, style_.width * 4));
  std::vector<Vec2> wandered(curve.size());
  std::vector<float> radii(curve.size());
  for (std::size_t i = 0; i < curve.size(); ++i) {
    Vec2 ahead = curve[std::min(i + 1, curve.size() - 1)] - curve[i > 0 ? i - 1 : 0];
    Vec2 direction = ahead.Length() > 0 ? ahead.Normalized() : Vec2{1, 0};
    float s = arc[i] / style_.wavelength;
    float side = (noise_.Fractal(s, lane, 2) * 2 - 1) * style_.wobble;
    wandered[i] = curve[i] + direction.Perpendicular() * side;
    float end = std::min(arc[i], total - arc[i]) / ramp;
    float shape = std::min(1.0f, end);
    // Smoothstep from taper up to 1: with taper 0.35, half way along the ramp gives 0.35 + 0.65 *
    // 0.5 = 0.675.
    shape = style_.taper + (1 - style_.taper) * shape * shape * (3 - 2 * shape);
    float swell = 1 + style_.pressure * (noise_.At(arc[i] / 23.0f, lane + 5.1f) * 2 - 1);
    float nib = 1;
    if (style_.nib > 0) {
      // Zero when the stroke runs along nib_angle, one when it crosses it at a right angle; the
      // 0.18 floor keeps some width even with nib at 1.
      float across = std::fabs(std::sin(std::atan2(direction.y, direction.x) - style_.nib_angle));
      nib = 1 - style_.nib + style_.nib * std::max(0.18f, across);
    }
    radii[i] = std::max(0.2f, 0.5f * style_.width * shape * swell * nib);
  }
  return Rasterizer::Stroke(wandered, radii, width, height);
}

void Brush::Ink(Canvas& canvas, const Mask& mask) {
  if (style_.dryness <= 0) {
    canvas.Paint(mask, style_.ink, style_.blend);
    return;
  }
  canvas.PaintShaded(
      mask,
      [this](int x, int y) {
        float tooth = noise_.Fractal(x / 2.3f + 91.0f, y / 2.3f, 2);
        // Tooth up to 0.35 keeps full ink, and from about 0.68 the whole dryness share is lost; at
        // 0.5 with dryness 0.5 the alpha is multiplied by 0.775.
        float broken = std::clamp((tooth - 0.35f) * 3.0f, 0.0f, 1.0f);
        return style_.ink.WithAlpha(style_.ink.a * (1 - style_.dryness * broken));
      },
      style_.blend);
}

void Brush::Draw(Canvas& canvas, const std::vector<Vec2>& points) {
  Ink(canvas, Trace(points, canvas.Width(), canvas.Height()));
}

void Brush::Line(Canvas& canvas, Vec2 from, Vec2 to) {
  Draw(canvas, {from, Lerp(from, to, 0.5f), to});
}

void Brush::Outline(Canvas& canvas, const Path& path) {
  for (const auto& contour : path.Contours()) {
    if (contour.size() < 2)
      continue;
    // Long straight edges are cut up so the smoothing follows them instead of bulging.
    std::vector<Vec2> loop;
    for (std::size_t i = 0; i < contour.size(); ++i) {
      Vec2 a = contour[i], b = contour[(i + 1) % contour.size()];
      // An edge of 40 pixels becomes 3 pieces; edges under 24 stay whole.
      int pieces = std::max(1, static_cast<int>((b - a).Length() / 12));
      for (int j = 0; j < pieces; ++j)
        loop.push_back(Lerp(a, b, static_cast<float>(j) / pieces));
    }
    // A copy, because a vector cannot insert a range of its own elements.
    const std::vector<Vec2> dense = loop;
    // A hand closing a loop runs a little past where it started.
    std::size_t overlap = std::min<std::size_t>(dense.size() / 14 + 2, dense.size());
    loop.insert(loop.end(), dense.begin(), dense.begin() + overlap);
    Draw(canvas, loop);
  }
}

void Brush::Hatch(Canvas& canvas, const Mask& region, float angle, float spacing) {
  if (region.Empty())
    return;
  Vec2 along{std::cos(angle), std::sin(angle)};
  Vec2 across = along.Perpendicular();
  Vec2 centre{region.X0() + region.Width() * 0.5f, region.Y0() + region.Height() * 0.5f};
  // Half the diagonal reaches every corner at any angle: a 30 by 40 region gives 25, and spacing
  // 10 then yields six strokes. Spacing must be above zero for the loop to end.
  float reach = 0.5f * std::sqrt(static_cast<float>(region.Width() * region.Width() +
                                                    region.Height() * region.Height()));
  Mask lines(region.X0(), region.Y0(), region.Width(), region.Height());
  for (float offset = -reach; offset <= reach; offset += spacing) {
    Vec2 middle = centre + across * offset;
    lines.Merge(Trace({middle - along * reach, middle, middle + along * reach}, canvas.Width(),
                      canvas.Height()));
  }
  Ink(canvas, lines.Intersected(region));
}

}  // namespace assetgen
