/*
 * Paints a meadow at dusk from back to front: paper, sky with a low sun, two rows of hills with
 * trees, a strip of grass, and drifting leaves. The order matters, because each layer covers or
 * tints what is already on the canvas. The Paper object outlives its first use, so that the hills
 * can be given the same paper tone again before they are washed. The keepout step runs last, on
 * the finished picture. All seeds are fixed, so the random details repeat from run to run.
 */
#include "tools/assetgen/pictures/treebackdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
constexpr Colour kDusk{0.93f, 0.72f, 0.5f, 1};
constexpr Colour kSun{0.95f, 0.66f, 0.4f, 1};

void PaintSky(Canvas& canvas) {
  ValueNoise noise(201);
  canvas.Shade(
      [&](int x, int y) {
        // The tint deepens down the sky and stays full from y = 470. At y = 235 fade is 0.5, so
        // the alpha is 0.42 * 0.25 times 0.6 to 1.3, about 0.06 to 0.14.
        float fade = std::clamp(y / 470.0f, 0.0f, 1.0f);
        float bloom = noise.Fractal(x / 150.0f, y / 90.0f, 4);
        return kDusk.WithAlpha(0.42f * fade * fade * (0.6f + 0.7f * bloom));
      },
      Canvas::Blend::kMultiply);
  // The disc spans y 390 to 514 and the far ridge lies between 484 and 516, so the hill painted
  // later can hide the sun's foot.
  Vec2 sun{196, 452};
  sketch::Glow(canvas, sun, 220, kSun.WithAlpha(0.2f));
  Wash(kSun.WithAlpha(0.4f), 202).Lay(canvas, Path::Ellipse(sun, 62, 62));
  Brush ink({palette::kInk.WithAlpha(0.7f), 1.8f, 0.8f, 50, 0.3f, 0.3f}, 203);
  ink.Outline(canvas, Path::Ellipse(sun, 62, 62));

  // Long thin evening clouds, lit from below.
  Brush underline({palette::kGraphite.WithAlpha(0.4f), 1.3f, 0.8f, 70, 0.1f, 0.3f}, 204);
  Random random(205);
  for (int i = 0; i < 8; ++i) {
    // Braces fix the order of the two draws, x before y. Function arguments in parentheses would
    // leave it to the compiler and could change the picture.
    Vec2 at{random.Range(-40, 980), random.Range(80, 330)};
    float length = random.Range(90, 180), thick = random.Range(5, 9);
    Wash(kDusk.Scaled(0.92f).WithAlpha(0.4f), 230 + i)
        .Rim(0.4f)
        .Lay(canvas, Path::Ellipse(at, length, thick));
    underline.Draw(canvas, {at + Vec2{-length * 0.8f, thick}, at + Vec2{0, thick + 2},
                            at + Vec2{length * 0.9f, thick}});
  }
}

// One row of small trees standing on a ridge: pale washes and a pencil outline each.
void PaintForestRow(Canvas& canvas, const std::vector<Vec2>& ridge, float size, float pale,
                    std::uint32_t seed) {
  // The ridge has to come from sketch::Ridge with kWidth. A higher `pale` moves the leaves towards
  // the paper colour and thins the pencil, which makes a row look farther away.
  Random random(seed);
  Brush pencil({palette::kGraphite.WithAlpha(0.55f * (1 - pale)), 1.3f, 0.6f, 30, 0.3f, 0.3f},
               seed + 1);
  const Colour leaf = Colour::Mix(palette::kTrees, palette::kPaper, pale);
  for (float x = -10; x < kWidth + 10; x += size * random.Range(0.6f, 1.7f)) {
    // Inverts the sampling of Ridge: x = 100 gives 116 / 8 = 14.5, so point 14, at x = 96. The
    // loop's x range stays inside the ridge's 16 pixel overhang on both sides. The extra 2 to 6
    // pixels sink the foot below the line, so that it doesn't float on a slope.
    float ground = ridge[static_cast<std::size_t>((x + 16) / 8)].y + random.Range(2, 6);
    float tall = size * random.Range(1.2f, 2.6f);
    Path crown;
    if (random.Uniform() < 0.5f) {
      crown = Path::Polygon({{x, ground - tall},
                             {x + size * 0.45f, ground - size * 0.3f},
                             {x - size * 0.45f, ground - size * 0.3f}});
    } else {
      float radius = size * 0.45f;
      crown = sketch::Foliage({x, ground - tall + radius}, {radius, radius * 1.15f}, 7, 0.18f,
                              seed + static_cast<std::uint32_t>(x + 40));
    }
    // x starts at -10, and the added 20 keeps the value positive before the cast; converting a
    // negative whole number from float to unsigned is undefined.
    Wash(leaf.WithAlpha(0.7f), seed + static_cast<std::uint32_t>(x + 20))
        .Rim(0.3f)
        .Lay(canvas, crown);
    pencil.Outline(canvas, crown);
    pencil.Line(canvas, {x, ground}, {x, ground - size * 0.3f});
  }
}

void PaintMeadow(Canvas& canvas, const Paper& paper) {
  // The three ridges lie at 500, 548 and 596 with amplitudes 16, 10 and 4, so they can't cross:
  // the far line stays above y = 516 and the near one starts at 538. Each row of trees is painted
  // before the next hill, whose wash then tints whatever reaches down into it.
  auto far = sketch::Ridge(500, 16, 240, 206, kWidth);
  // The hills are painted on fresh paper, so the sun sets behind them.
  canvas.PaintShaded(sketch::Cover(canvas, sketch::Below(far, kHeight)),
                     [&](int x, int y) { return palette::kPaper.Scaled(paper.Tone(x, y)); });
  Wash(Colour::Mix(palette::kTrees, palette::kPaper, 0.6f).WithAlpha(0.4f), 207)
      .Rim(0.2f)
      .Lay(canvas, sketch::Below(far, kHeight));
  PaintForestRow(canvas, far, 20, 0.55f, 210);
  auto near = sketch::Ridge(548, 10, 200, 208, kWidth);
  Wash(palette::kTrees.WithAlpha(0.36f), 209).Rim(0.3f).Lay(canvas, sketch::Below(near, kHeight));
  PaintForestRow(canvas, near, 30, 0.3f, 220);
  Wash(palette::kTrees.WithAlpha(0.28f), 211)
      .Rim(0.4f)
      .Lay(canvas, sketch::Below(sketch::Ridge(596, 4, 90, 212, kWidth), kHeight));

  Random random(213);
  Brush blade({palette::kTrees.Scaled(0.55f).WithAlpha(0.7f), 1.2f, 0.3f, 20, 0.1f}, 214);
  // Blades root between y = 604 and 614, below the front ridge, whose lowest point is 600.
  for (float x = 4; x < kWidth; x += random.Range(8, 20)) {
    float y = 604 + random.Range(0, 10);
    float lean = random.Range(-4, 4), tall = random.Range(6, 14);
    blade.Draw(canvas, {{x, y}, {x + lean, y - tall}});
  }
  // Dots go on after the grass so that no blade crosses them; odd ones are paper-coloured, even
  // ones sun-coloured.
  for (int i = 0; i < 26; ++i) {
    Vec2 at{random.Range(0, kWidth), random.Range(598, 616)};
    sketch::Disc(canvas, at, random.Range(1.5f, 2.6f), i % 2 ? palette::kPaper : kSun);
  }
}

// Leaves drifting down through the evening air.
void PaintLeaves(Canvas& canvas) {
  Random random(215);
  Brush rib({palette::kInk.WithAlpha(0.6f), 1.0f, 0.2f, 20, 0.3f}, 216);
  for (int i = 0; i < 14; ++i) {
    Vec2 at{random.Range(30, 470), random.Range(60, 470)};
    float angle = random.Range(0, 6.283f), length = random.Range(9, 15);
    Vec2 d{std::cos(angle), std::sin(angle)};
    Path leaf;
    leaf.MoveTo(at - d * length);
    // Two curves from tip to tip form the leaf. A quadratic curve reaches half way to its control
    // point, so a leaf with length 10 is 20 long and about 7 wide.
    leaf.QuadTo(at + d.Perpendicular() * (length * 0.7f), at + d * length);
    leaf.QuadTo(at - d.Perpendicular() * (length * 0.7f), at - d * length);
    sketch::Fill(canvas, leaf, Colour::Mix(palette::kTrees, kSun, random.Uniform() * 0.7f));
    rib.Line(canvas, at - d * length, at + d * length);
  }
}

}  // namespace

Canvas PaintTreeBackdrop() {
  Canvas canvas(kWidth, kHeight);
  Paper paper(200, kWidth, kHeight);
  paper.Lay(canvas, palette::kPaper);
  PaintSky(canvas);
  PaintMeadow(canvas, paper);
  PaintLeaves(canvas);
  keepout::Hold(canvas, keepout::TreePeople());
  return canvas;
}

}  // namespace assetgen
