/*
 * Turns simple shapes into coverage masks and paints them, and builds the point lists and paths
 * used for arcs, hill lines and leafy crowns. Fill, Disc and Glow all go through Cover, which
 * rasterizes at the canvas's own size. Ridge supplies the open line that Below closes into an
 * area. Shapes that take a seed come out the same for the same arguments.
 */
#include "tools/assetgen/pictures/sketch.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/random.h"
#include "tools/assetgen/rasterizer.h"
#include "tools/assetgen/valuenoise.h"

namespace assetgen::sketch {

Mask Cover(const Canvas& canvas, const Path& path) {
  return Rasterizer::Fill(path, canvas.Width(), canvas.Height());
}

void Fill(Canvas& canvas, const Path& path, const Colour& colour, Canvas::Blend blend) {
  canvas.Paint(Cover(canvas, path), colour, blend);
}

void Disc(Canvas& canvas, Vec2 centre, float radius, const Colour& colour) {
  Fill(canvas, Path::Ellipse(centre, radius, radius), colour);
}

std::vector<Vec2> Arc(Vec2 centre, float radius_x, float radius_y, float from, float to,
                      int pieces) {
  std::vector<Vec2> points;
  // Both ends are included, so pieces + 1 points come back. pieces must be at least 1, since it is
  // the divisor.
  for (int i = 0; i <= pieces; ++i) {
    float angle = from + (to - from) * i / pieces;
    points.push_back(
        {centre.x + radius_x * std::cos(angle), centre.y + radius_y * std::sin(angle)});
  }
  return points;
}

std::vector<Vec2> Ridge(float base_y, float amplitude, float wavelength, std::uint32_t seed,
                        int width) {
  ValueNoise noise(seed);
  std::vector<Vec2> ridge;
  // Point i lies at x = 8 * i - 16; code that looks up a ridge by x depends on this start and
  // step.
  for (float x = -16; x <= width + 16; x += 8)
    ridge.push_back({x, base_y + (noise.Fractal(x / wavelength, 0.5f, 3) * 2 - 1) * amplitude});
  return ridge;
}

Path Below(const std::vector<Vec2>& ridge, int height) {
  // The ridge must not be empty, as its first and last points are read.
  std::vector<Vec2> points = ridge;
  points.push_back({ridge.back().x, static_cast<float>(height + 16)});
  points.push_back({ridge.front().x, static_cast<float>(height + 16)});
  return Path::Polygon(points);
}

Path Foliage(Vec2 centre, Vec2 radius, int lobes, float depth, std::uint32_t seed) {
  Random random(seed);
  float phase = random.Range(0, 3.14159265f);
  std::vector<Vec2> points;
  const int samples = 240;
  for (int i = 0; i < samples; ++i) {
    float a = 2 * 3.14159265f * i / samples;
    // |sin| repeats every pi and its argument grows by lobes * pi over the turn, so exactly
    // `lobes` bumps fit and the outline closes without a jump.
    float lobe = std::fabs(std::sin(lobes * a * 0.5f + phase));
    float r = 1 - depth + depth * std::sqrt(lobe);
    points.push_back(
        {centre.x + radius.x * r * std::cos(a), centre.y + radius.y * r * std::sin(a)});
  }
  return Path::Polygon(points);
}

void Glow(Canvas& canvas, Vec2 centre, float radius, const Colour& colour) {
  canvas.PaintShaded(Cover(canvas, Path::Ellipse(centre, radius, radius)), [&](int x, int y) {
    float d = (Vec2{x + 0.5f, y + 0.5f} - centre).Length() / radius;
    // The fade is squared below: half way out only a quarter of the alpha is left.
    float fade = std::max(0.0f, 1 - d);
    return colour.WithAlpha(colour.a * fade * fade);
  });
}

}  // namespace assetgen::sketch
