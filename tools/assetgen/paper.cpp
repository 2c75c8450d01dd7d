/*
 * Computes a brightness factor for each pixel from two noise fields and a corner falloff, and
 * scatters short curved fibres over the canvas. Lay shades the whole sheet first and then
 * multiplies the fibres onto it; the seed fixes both, so equal settings give the same sheet.
 */
#include "tools/assetgen/paper.h"

#include <algorithm>
#include <vector>

#include "tools/assetgen/path.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/rasterizer.h"

namespace assetgen {

Paper::Paper(std::uint32_t seed, Style style, int width, int height)
    : seed_(seed),
      style_(style),
      width_(width),
      height_(height),
      blotches_(seed),
      grain_(seed + 1) {}

Paper::Paper(std::uint32_t seed, int width, int height) : Paper(seed, Style{}, width, height) {}

float Paper::Tone(int x, int y) const {
  float blotch = blotches_.Fractal(x / 180.0f, y / 180.0f, 4) * 2 - 1;
  float tooth = grain_.Fractal(x / 1.7f, y / 1.7f, 2) * 2 - 1;
  float u = (x + 0.5f) / width_ * 2 - 1, v = (y + 0.5f) / height_ * 2 - 1;
  // Runs from 0 in the middle to 1 at the corners and is squared below, so the middle of an edge,
  // at 0.5, gets a quarter of the vignette.
  float corner = std::min(1.0f, (u * u + v * v) * 0.5f);
  return 1 + style_.mottling * blotch + style_.grain * tooth - style_.vignette * corner * corner;
}

void Paper::Lay(Canvas& canvas, const Colour& colour) const {
  canvas.Shade([&](int x, int y) { return colour.Scaled(Tone(x, y)); });
  Fibres(canvas, colour.Scaled(0.9f));
}

void Paper::Fibres(Canvas& canvas, const Colour& colour) const {
  // A fresh generator on each call repeats the same fibres. Reordering the draws below changes
  // them.
  Random random(seed_ * 7919u + 17u);
  for (int i = 0; i < style_.fibres; ++i) {
    Vec2 start{random.Range(0, static_cast<float>(width_)),
               random.Range(0, static_cast<float>(height_))};
    float angle = random.Range(0, 6.2831853f), bend = random.Signed() * 0.08f;
    float length = random.Range(6, 22);
    std::vector<Vec2> points{start};
    std::vector<float> radii{0.3f};
    for (int j = 1; j <= 6; ++j) {
      // A constant turn per step bends the fibre into an arc.
      angle += bend;
      points.push_back(points.back() + Vec2{std::cos(angle), std::sin(angle)} * (length / 6));
      radii.push_back(0.35f);
    }
    canvas.Paint(Rasterizer::Stroke(points, radii, width_, height_),
                 colour.WithAlpha(random.Range(0.08f, 0.22f)), Canvas::Blend::kMultiply);
  }
}

}  // namespace assetgen
