/*
 * Paints a 1024 by 640 summer landscape from back to front: paper, sky tint, sun, clouds and
 * birds, then ridges, trees, a clubhouse, a fence and grass. Later layers lie over earlier ones,
 * so the order of calls sets what hides what. The far ridge's points serve twice, as a line to
 * draw and as the ground that trees and clubhouse stand on.
 */
#include "tools/assetgen/pictures/firstmatchbackdrop.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/brush.h"
#include "tools/assetgen/keepout.h"
#include "tools/assetgen/paper.h"
#include "tools/assetgen/pictures/palette.h"
#include "tools/assetgen/pictures/sketch.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/valuenoise.h"
#include "tools/assetgen/wash.h"

namespace assetgen {
namespace {

constexpr int kWidth = 1024, kHeight = 640;
constexpr float kPi = 3.14159265f;
constexpr Colour kSunYellow{0.94f, 0.76f, 0.42f, 1};
constexpr Colour kMeadow{0.62f, 0.72f, 0.52f, 1};

// A fair-weather cloud: a flat underside and, over it, the outer edge of a row of round bumps.
Path Cloud(Vec2 left, float width, float height, std::uint32_t seed) {
  Random random(seed);
  struct Bump {
    Vec2 centre;
    float radius;
  };
  std::vector<Bump> bumps;
  int count = 4 + random.Below(3);
  float step = width / count;
  for (int i = 0; i < count; ++i) {
    float u = (i + 0.5f) / count;
    // The sine lifts the middle of the row most, and the end bumps keep a fifth of their lift so
    // the cloud tapers. For width 200, height 62 and five bumps, the middle one rises 34.1 pixels
    // and the first about 2.1.
    float lift = std::sin(u * kPi) * height * 0.55f * (i == 0 || i + 1 == count ? 0.2f : 1.0f);
    // At 0.62 of the spacing or more, neighbouring radii add up to more than the distance between
    // centres, so no column between two bumps drops to the flat base.
    float radius = step * random.Range(0.62f, 0.8f) + lift * 0.3f;
    bumps.push_back({{left.x + step * (i + 0.5f), left.y - lift}, radius});
  }
  float from = bumps.front().centre.x - bumps.front().radius,
        to = bumps.back().centre.x + bumps.back().radius;
  std::vector<Vec2> points;
  for (float x = from; x <= to; x += 2) {
    float top = left.y;
    for (const Bump& bump : bumps) {
      float dx = x - bump.centre.x;
      // Only columns strictly inside the circle count, which keeps the square root's argument
      // above zero; the smallest y wins because y grows downwards.
      if (std::fabs(dx) < bump.radius)
        top = std::min(top, bump.centre.y - std::sqrt(bump.radius * bump.radius - dx * dx));
    }
    points.push_back({x, top});
  }
  points.push_back({to, left.y});
  points.push_back({from, left.y});
  return Path::Polygon(points);
}

void PaintSky(Canvas& canvas) {
  ValueNoise noise(61);
  canvas.Shade(
      [&](int x, int y) {
        // The tint is strongest at the top and gone from y = 480 down. The clamp also keeps a
        // negative base out of pow, which would give NaN with the exponent 1.4. At y = 240 the
        // alpha is 0.62 * 0.5^1.4, about 0.235, before the noise varies it.
        float fade = std::clamp(1 - y / 480.0f, 0.0f, 1.0f);
        float bloom = noise.Fractal(x / 160.0f, y / 110.0f, 4);
        return palette::kFirstMatch.WithAlpha(0.62f * std::pow(fade, 1.4f) *
                                              (0.65f + 0.6f * bloom));
      },
      Canvas::Blend::kMultiply);

  // The sun stands on the opponent's side: the player's ceiling, top right once the court has
  // turned, is where the ball and the racket fall.
  Vec2 sun{150, 112};
  // Paper goes down first so that the translucent yellow does not mix with the sky tint.
  sketch::Disc(canvas, sun, 44, palette::kPaper);
  Wash(kSunYellow.WithAlpha(0.75f), 62).Lay(canvas, Path::Ellipse(sun, 44, 44));
  Brush ink({palette::kInk.WithAlpha(0.85f), 2.2f, 0.8f, 60, 0.3f, 0.3f}, 63);
  ink.Outline(canvas, Path::Ellipse(sun, 44, 44));
  for (int ray = 0; ray < 12; ++ray) {
    float a = ray * kPi / 6 + 0.13f;
    Vec2 d{std::cos(a), std::sin(a)};
    ink.Line(canvas, sun + d * 56, sun + d * (ray % 2 ? 68.0f : 76.0f));
  }

  Brush cloud_line({palette::kInk.WithAlpha(0.7f), 1.8f, 0.9f, 50, 0.25f, 0.35f}, 64);
  struct CloudPlace {
    Vec2 left;
    float width, height;
  };
  const CloudPlace clouds[] = {
      {{290, 196}, 200, 62}, {{250, 84}, 150, 46}, {{600, 276}, 240, 60}, {{-40, 292}, 140, 42}};
  std::uint32_t seed = 65;
  for (const CloudPlace& place : clouds) {
    Path cloud = Cloud(place.left, place.width, place.height, seed++);
    sketch::Fill(canvas, cloud, palette::kPaper.Scaled(1.02f));
    Mask body = sketch::Cover(canvas, cloud);
    // The ellipse is centred 4 pixels under the flat base and hangs out below it, so it is cut to
    // the cloud's own mask. On the first cloud the shade climbs about 13 pixels.
    Path belly = Path::Ellipse({place.left.x + place.width / 2, place.left.y + 4},
                               place.width * 0.55f, place.height * 0.28f);
    canvas.Paint(sketch::Cover(canvas, belly).Intersected(body),
                 palette::kFirstMatch.WithAlpha(0.3f), Canvas::Blend::kMultiply);
    cloud_line.Outline(canvas, cloud);
  }

  Brush bird({palette::kInk.WithAlpha(0.8f), 1.6f, 0.3f, 30, 0.2f}, 70);
  for (Vec2 at : {Vec2{318, 240}, Vec2{352, 226}, Vec2{380, 252}, Vec2{440, 70}}) {
    bird.Draw(canvas, {at + Vec2{-9, -2}, at + Vec2{-4, -5}, at});
    bird.Draw(canvas, {at, at + Vec2{5, -6}, at + Vec2{11, -3}});
  }
}

void PaintCountryside(Canvas& canvas) {
  Brush graphite({palette::kGraphite.WithAlpha(0.7f), 1.5f, 0.8f, 60, 0.3f, 0.4f}, 71);
  auto far_ridge = sketch::Ridge(452, 22, 300, 72, kWidth);
  Wash(Colour::Mix(palette::kFirstMatch, kMeadow, 0.5f).WithAlpha(0.25f), 73)
      .Rim(0)
      .Lay(canvas, sketch::Below(far_ridge, kHeight));
  graphite.Draw(canvas, far_ridge);
  auto near_ridge = sketch::Ridge(488, 14, 220, 74, kWidth);
  Wash(kMeadow.WithAlpha(0.28f), 75).Rim(0).Lay(canvas, sketch::Below(near_ridge, kHeight));
  graphite.Draw(canvas, near_ridge);

  // Round trees along the far ridge.
  Random random(76);
  Brush tree_line({palette::kGraphite.WithAlpha(0.8f), 1.4f, 0.6f, 40, 0.3f}, 77);
  for (float x : {60.0f, 96.0f, 250.0f, 690.0f, 740.0f, 962.0f}) {
    // The index takes ridge points to be 8 pixels apart, starting at x = -16: a tree at 60 gives
    // 76 / 8 = 9.5, cut to point 9. It is not range-checked, so a tree's x must lie within the
    // ridge. The 4 added pixels sink the trunk's foot below the line.
    float ground = far_ridge[static_cast<std::size_t>((x + 16) / 8)].y + 4;
    float radius = random.Range(11, 17);
    Vec2 crown{x, ground - 16 - radius};
    Wash(kMeadow.Scaled(0.8f).WithAlpha(0.6f), 78 + static_cast<std::uint32_t>(x))
        .Rim(0.4f)
        .Lay(canvas, Path::Ellipse(crown, radius, radius * 1.1f));
    tree_line.Outline(canvas, Path::Ellipse(crown, radius, radius * 1.1f));
    tree_line.Line(canvas, {x, ground}, {x, crown.y + radius * 0.6f});
  }

  // The clubhouse on the hill, its flag out.
  float ground = far_ridge[static_cast<std::size_t>((860 + 16) / 8)].y + 6;
  Path walls = Path::Rectangle({826, ground - 34}, {74, 34});
  Path roof = Path::Polygon({{818, ground - 32}, {863, ground - 58}, {908, ground - 32}});
  sketch::Fill(canvas, walls, palette::kPaper);
  Wash(palette::kFirstMatch.WithAlpha(0.3f), 84).Rim(0.3f).Lay(canvas, walls);
  Wash(Colour{0.72f, 0.42f, 0.32f, 0.7f}, 85).Lay(canvas, roof);
  tree_line.Outline(canvas, walls);
  tree_line.Outline(canvas, roof);
  for (float x : {836.0f, 880.0f}) {
    Path window = Path::Rectangle({x, ground - 26}, {10, 10});
    sketch::Fill(canvas, window, palette::kFirstMatch.Scaled(0.8f));
    tree_line.Outline(canvas, window);
  }
  Path door = Path::Rectangle({857, ground - 20}, {12, 20});
  sketch::Fill(canvas, door, palette::kGraphite);
  tree_line.Line(canvas, {863, ground - 58}, {863, ground - 92});
  Path flag;
  flag.MoveTo({863, ground - 92});
  flag.QuadTo({876, ground - 90}, {888, ground - 86});
  flag.QuadTo({876, ground - 82}, {863, ground - 80});
  sketch::Fill(canvas, flag, palette::kFirstMatch);
  tree_line.Outline(canvas, flag);

  // A wire fence behind the court, faint so the court reads over it.
  Brush post({palette::kGraphite.WithAlpha(0.55f), 3, 0.6f, 40, 0.6f}, 79);
  Brush wire({palette::kGraphite.WithAlpha(0.16f), 1.0f, 0.5f, 30, 0.5f}, 80);
  Path mesh = Path::Rectangle({0, 512}, {kWidth, 92});
  Mask fence = sketch::Cover(canvas, mesh);
  // Two passes at plus and minus 45 degrees cross into diamonds, and the shared mask keeps the
  // wires between y 512 and 604.
  wire.Hatch(canvas, fence, kPi / 4, 13);
  wire.Hatch(canvas, fence, -kPi / 4, 13);
  post.Line(canvas, {-4, 510}, {kWidth + 4, 512});
  for (float x = 24; x < kWidth; x += 100)
    post.Line(canvas, {x, 506}, {x + 1, 606});

  auto grass_line = sketch::Ridge(600, 3, 80, 81, kWidth);
  // Laid after the fence, so the translucent grass also tints the feet of the posts, which end at
  // y = 606.
  Wash(kMeadow.WithAlpha(0.45f), 82).Rim(0.3f).Lay(canvas, sketch::Below(grass_line, kHeight));
  Brush blade({kMeadow.Scaled(0.6f).WithAlpha(0.7f), 1.2f, 0.3f, 20, 0.1f}, 83);
  // The generator that sized the trees carries on here, so adding or removing a tree changes the
  // grass too. The step of at least 10 keeps the loop moving.
  for (float x = 6; x < kWidth; x += random.Range(10, 26)) {
    float y = 606 + random.Range(0, 6);
    float lean = random.Range(-3, 3), tall = random.Range(6, 12);
    blade.Draw(canvas, {{x, y}, {x + lean, y - tall}});
  }
}

}  // namespace

Canvas PaintFirstMatchBackdrop() {
  Canvas canvas(kWidth, kHeight);
  Paper(60, kWidth, kHeight).Lay(canvas, palette::kPaper);
  PaintSky(canvas);
  PaintCountryside(canvas);
  // Hold comes last so that it works on the finished picture; paint added after it would not pass
  // through it.
  keepout::Hold(canvas, keepout::FirstMatch());
  return canvas;
}

}  // namespace assetgen
