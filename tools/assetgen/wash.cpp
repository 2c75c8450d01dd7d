/*
 * Fills a wobbled copy of the shape with pigment whose alpha varies by noise, then strokes that
 * same edge so the rim follows the fill.
 */
#include "tools/assetgen/wash.h"

#include <algorithm>

#include "tools/assetgen/brush.h"
#include "tools/assetgen/rasterizer.h"
#include "tools/assetgen/valuenoise.h"

namespace assetgen {

Wash::Wash(Colour pigment, std::uint32_t seed, Canvas::Blend blend)
    : pigment_(pigment), seed_(seed), blend_(blend) {}

Wash& Wash::Rim(float amount) {
  rim_ = amount;
  return *this;
}

void Wash::Lay(Canvas& canvas, const Path& shape) const {
  ValueNoise noise(seed_);
  Path edge = shape.Wobbled(noise, 2.5f, 6);
  Mask inside = Rasterizer::Fill(edge, canvas.Width(), canvas.Height());
  canvas.PaintShaded(
      inside,
      [&](int x, int y) {
        float bloom = noise.Fractal(x / 90.0f + 3.3f, y / 90.0f, 4) * 2 - 1;
        float granules = noise.At(x / 3.1f, y / 3.1f + 40.0f) * 2 - 1;
        // For noise from 0 to 1 this runs from 0.43 to 1.57, so an alpha of 0.5 becomes 0.215 to
        // 0.785.
        float amount = 1 + 0.45f * bloom + 0.12f * granules;
        return pigment_.WithAlpha(std::clamp(pigment_.a * amount, 0.0f, 1.0f));
      },
      blend_);
  if (rim_ <= 0)
    return;
  // At the default 0.6, an alpha of 0.5 gives the rim 0.3; larger amounts can pass 1, hence the
  // cap.
  Brush rim({pigment_.WithAlpha(std::min(1.0f, pigment_.a * rim_)), 2.2f, 0.6f, 50, 0.6f, 0.4f},
            seed_ + 3);
  rim.Styled().blend = blend_;
  rim.Outline(canvas, edge);
}

}  // namespace assetgen
