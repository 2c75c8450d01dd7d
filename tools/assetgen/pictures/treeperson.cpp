/*
 * Paints one of five tree people, with measurements chosen by number. FigureFor supplies the sizes
 * and positions, and the trunk, arms, crown and face are then painted in that order: the crown
 * covers the top of the trunk, and the face goes on last so that nothing hides it. One ink brush
 * is passed through all four steps. Its width is shared state: the trunk uses the width the brush
 * was built with, and each later step sets its own before drawing.
 */
#include "tools/assetgen/pictures/treeperson.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/brush.h"
#include "tools/assetgen/pictures/palette.h"
#include "tools/assetgen/pictures/sketch.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/valuenoise.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr Colour kBark{0.5f, 0.41f, 0.33f, 1};
constexpr Colour kCheek{0.88f, 0.5f, 0.42f, 1};
// The court's floor covers the lowest pixels of every picture; feet stand on it.
constexpr float kFloorDepth = 22;

enum class Crown { kPoplar, kOak, kPine, kBroad, kBush };

// Positions are in canvas pixels, with y growing downwards. FigureFor fills the fields by
// position, so swapping two of the same type here would compile and quietly distort every figure.
struct Figure {
  int width, height;  // fits the window at the place the view stands this tree person
  float trunk_x;      // over the spot where the story's ball lands
  Crown crown;
  Vec2 crown_centre;
  Vec2 crown_radius;
  float crown_bottom;  // where the trunk disappears into the leaves
  float trunk_width;
  float face_y;
  Colour leaves;
};

Figure FigureFor(int number) {
  const Colour moss = palette::kTrees;
  const Colour olive = Colour::Mix(palette::kTrees, Colour{0.72f, 0.66f, 0.3f, 1}, 0.45f);
  const Colour sage = Colour::Mix(palette::kTrees, palette::kFirstMatch, 0.3f);
  const Colour deep = palette::kTrees.Scaled(0.78f);
  const Colour spring = Colour::Mix(palette::kTrees, Colour{0.7f, 0.78f, 0.4f, 1}, 0.5f);
  // Face heights lie below the crown's lower edge, so the face sits on bark: for number 1 the
  // crown ends near 176 + 160 = 336 and the face is at 364. Any number outside 1 to 4 gets the
  // bush.
  switch (number) {
    case 1:
      return {154, 483, 84, Crown::kPoplar, {80, 176}, {58, 160}, 300, 30, 364, sage};
    case 2:
      return {210, 439, 102, Crown::kOak, {105, 136}, {94, 106}, 218, 38, 292, moss};
    case 3:
      return {200, 368, 92, Crown::kPine, {96, 130}, {92, 122}, 252, 32, 300, deep};
    case 4:
      return {230, 367, 106, Crown::kBroad, {115, 118}, {108, 92}, 188, 42, 252, olive};
    default:
      return {236, 306, 112, Crown::kBush, {118, 112}, {108, 98}, 196, 46, 236, spring};
  }
}

// Three jagged tiers of a fir, each a triangle with a toothed hem.
Path Fir(Vec2 centre, Vec2 radius) {
  Path path;
  float top = centre.y - radius.y, bottom = centre.y + radius.y;
  // Each tier starts above the hem of the one before it, so no gap shows between them. With a
  // crown from y = 8 to 252, the tiers run about 8 to 110, 71 to 181 and 135 to 252. All three
  // wind the same way, so their overlaps fill as one shape.
  for (int tier = 0; tier < 3; ++tier) {
    float tier_top = top + (bottom - top) * tier * 0.26f;
    float tier_bottom = top + (bottom - top) * (0.42f + tier * 0.29f);
    float half = radius.x * (0.55f + tier * 0.22f);
    std::vector<Vec2> points{{centre.x, tier_top}};
    const int teeth = 10;
    // The hem runs from right to left, with odd points 9 pixels higher. `teeth` must stay even for
    // both corners to end on a low point.
    for (int i = 0; i <= teeth; ++i) {
      float t = 1 - 2.0f * i / teeth;
      points.push_back({centre.x + half * t, tier_bottom - (i % 2 ? 9.0f : 0.0f)});
    }
    path.AddContour(points);
  }
  return path;
}

// Only the leafy crowns use the seed here; the fir's outline varies solely through the wobble that
// PaintCrown adds.
Path CrownShape(const Figure& figure, std::uint32_t seed) {
  switch (figure.crown) {
    case Crown::kPoplar:
      return sketch::Foliage(figure.crown_centre, figure.crown_radius, 14, 0.1f, seed);
    case Crown::kOak:
      return sketch::Foliage(figure.crown_centre, figure.crown_radius, 9, 0.16f, seed);
    case Crown::kPine:
      return Fir(figure.crown_centre, figure.crown_radius);
    case Crown::kBroad:
      return sketch::Foliage(figure.crown_centre, figure.crown_radius, 12, 0.14f, seed);
    case Crown::kBush:
      return sketch::Foliage(figure.crown_centre, figure.crown_radius, 11, 0.12f, seed);
  }
  // Reached only if the value is none of the enumerators; it also gives each path through the
  // function a return value.
  return Path();
}

void PaintTrunk(Canvas& canvas, const Figure& figure, Brush& ink, std::uint32_t seed) {
  ValueNoise wobble(seed);
  // Puts the foot inside the strip the floor covers. For height 483 the strip starts at 461, the
  // base is 467 and the roots reach 477, so no gap shows under the tree.
  float base = figure.height - kFloorDepth + 6;
  float x = figure.trunk_x, half = figure.trunk_width / 2;
  // Roots spread on the ground, then the trunk narrows towards the leaves.
  std::vector<Vec2> outline{{x - half * 1.9f, base + 10},
                            {x - half * 1.15f, base - 10},
                            {x - half, base - 40},
                            {x - half * 0.8f, figure.crown_bottom + 20},
                            {x - half * 0.7f, figure.crown_bottom - 30}};
  std::vector<Vec2> right;
  // Mirrors the left side about trunk_x and reverses it, so that going up the left and down the
  // right makes one closed contour. With trunk_x 84, a root at 55.5 is matched by one at 112.5.
  for (auto it = outline.rbegin(); it != outline.rend(); ++it)
    right.push_back({2 * x - it->x, it->y});
  // The sides are kept apart from the contour because only they are inked; a closed outline would
  // also draw lines across the foot and the top.
  std::vector<Vec2> left_side = Path::Smooth(outline, 3), right_side = Path::Smooth(right, 3);
  std::vector<Vec2> contour = left_side;
  contour.insert(contour.end(), right_side.begin(), right_side.end());
  Path trunk = Path::Polygon(contour).Wobbled(wobble, 1.2f, 5);
  Mask wood = sketch::Cover(canvas, trunk);
  canvas.PaintShaded(wood, [&](int px, int py) {
    // The noise is stretched far more along y than along x, which gives upright streaks, with
    // brightness from 0.85 to 1.15.
    float grain = wobble.Fractal(px / 3.0f, py / 40.0f, 3);
    return kBark.Scaled(0.85f + 0.3f * grain);
  });
  Brush bark({palette::kInk.WithAlpha(0.35f), 1.3f, 1.5f, 40, 0.2f, 0.4f}, seed + 1);
  bark.Hatch(canvas, wood, kPi / 2 + 0.05f, 7);
  ink.Draw(canvas, left_side);
  ink.Draw(canvas, right_side);
}

void PaintArms(Canvas& canvas, const Figure& figure, Brush& ink) {
  float shoulder = figure.face_y + figure.trunk_width * 0.8f;
  float x = figure.trunk_x, half = figure.trunk_width * 0.42f;
  // The nearer canvas edge, less an 8 pixel margin, limits both arms, so hand and twig stay in the
  // picture. Number 1 has min(76, 62) - 12.6 = 49.4 and its waving hand ends near x = 139 of 154.
  float reach = std::min(figure.trunk_x - 8, figure.width - figure.trunk_x - 8) - half;
  ink.Styled().width = 5;
  // One arm waves, the other holds out a twig: tree people are polite.
  std::vector<Vec2> waving{{x + half, shoulder},
                           {x + half + reach * 0.45f, shoulder - 4},
                           {x + half + reach * 0.75f, shoulder - 26},
                           {x + half + reach * 0.85f, shoulder - 48}};
  std::vector<Vec2> holding{{x - half, shoulder + 6},
                            {x - half - reach * 0.5f, shoulder + 14},
                            {x - half - reach * 0.85f, shoulder + 4}};
  ink.Draw(canvas, waving);
  ink.Draw(canvas, holding);
  ink.Styled().width = 2.4f;
  Vec2 hand = waving.back();
  // Negative angles point upwards because y grows downwards; -1.65 is almost straight up.
  for (float a : {-2.3f, -1.65f, -1.0f})
    ink.Line(canvas, hand, hand + Vec2{std::cos(a), std::sin(a)} * 10);
  Vec2 twig = holding.back();
  ink.Line(canvas, twig, twig + Vec2{-6, -12});
  ink.Line(canvas, twig, twig + Vec2{-10, 3});
  ink.Line(canvas, waving[1], waving[1] + Vec2{6, -10});
}

void PaintFace(Canvas& canvas, const Figure& figure, Brush& ink) {
  Vec2 centre{figure.trunk_x, figure.face_y};
  float spread = figure.trunk_width * 0.2f;
  for (float side : {-1.0f, 1.0f}) {
    Vec2 eye = centre + Vec2{side * spread, 0};
    sketch::Disc(canvas, eye, 4.0f, palette::kInk);
    // The glint is not mirrored with `side`: both eyes catch light from the upper left, the side
    // the crown is lit from.
    sketch::Disc(canvas, eye + Vec2{-1.3f, -1.4f}, 1.2f, palette::kPaper);
    sketch::Disc(canvas, eye + Vec2{side * 3.5f, 9}, 4.2f, kCheek.WithAlpha(0.55f));
  }
  ink.Styled().width = 2.2f;
  // Angles between 0 and pi lie below the centre on screen, so the arc curves down into a smile;
  // trimming 0.35 off each end keeps its corners from turning upright.
  ink.Draw(canvas, sketch::Arc(centre + Vec2{0, 6}, spread * 0.7f, 5, 0.35f, kPi - 0.35f, 10));
}

void PaintCrown(Canvas& canvas, const Figure& figure, Brush& ink, std::uint32_t seed) {
  ValueNoise shade(seed);
  Path crown = CrownShape(figure, seed).Wobbled(shade, 1.4f, 5);
  Mask leaves = sketch::Cover(canvas, crown);
  // Brightness falls in a straight line from this point to nothing extra at `reach`. For number 1
  // the light is at about (57, 104) and reach is 256, so a leaf 128 pixels away has lit = 0.5.
  Vec2 light =
      figure.crown_centre + Vec2{-figure.crown_radius.x * 0.4f, -figure.crown_radius.y * 0.45f};
  float reach = std::max(figure.crown_radius.x, figure.crown_radius.y) * 1.6f;
  canvas.PaintShaded(leaves, [&](int x, int y) {
    float lit =
        1 - std::min(1.0f,
                     (Vec2{static_cast<float>(x), static_cast<float>(y)} - light).Length() / reach);
    float mottle = shade.Fractal(x / 14.0f, y / 14.0f, 3);
    return figure.leaves.Scaled(0.78f + 0.35f * lit + 0.16f * mottle);
  });
  // Little leaf marks all over the crown.
  Random random(seed + 5);
  Brush leaf_mark({figure.leaves.Scaled(0.55f), 2.0f, 0.3f, 20, 0.2f, 0.3f}, seed + 6);
  // Marks are collected in one mask and painted in one go, so crossing marks don't build up the
  // 0.8 opacity twice. Their starting points fill the whole bounding box, and the intersection
  // below cuts off what falls outside the crown.
  Mask marks(leaves.X0(), leaves.Y0(), leaves.Width(), leaves.Height());
  for (int i = 0; i < 60; ++i) {
    Vec2 at{random.Range(static_cast<float>(leaves.X0()),
                         static_cast<float>(leaves.X0() + leaves.Width())),
            random.Range(static_cast<float>(leaves.Y0()),
                         static_cast<float>(leaves.Y0() + leaves.Height()))};
    float a = random.Range(0.3f, 1.2f);
    marks.Merge(leaf_mark.Trace({at, at + Vec2{std::cos(a) * 4, std::sin(a) * 3},
                                 at + Vec2{std::cos(a) * 9, std::sin(a) * 2}},
                                canvas.Width(), canvas.Height()));
  }
  canvas.Paint(marks.Intersected(leaves), figure.leaves.Scaled(0.55f).WithAlpha(0.8f));
  // A few arcs inside the crown give it clusters of leaves.
  if (figure.crown != Crown::kPine) {
    // Each arc runs from just below the right side round to the lower left, drawing only the
    // underside of a clump.
    Brush cluster({figure.leaves.Scaled(0.5f), 2.0f, 0.5f, 30, 0.2f, 0.3f}, seed + 7);
    for (int i = 0; i < 4; ++i) {
      Vec2 at = figure.crown_centre + Vec2{figure.crown_radius.x * random.Range(-0.5f, 0.5f),
                                           figure.crown_radius.y * random.Range(-0.3f, 0.55f)};
      float r = std::min(figure.crown_radius.x, figure.crown_radius.y) * random.Range(0.22f, 0.32f);
      cluster.Draw(canvas, sketch::Arc(at, r, r * 0.8f, 0.2f, 2.4f, 12));
    }
  }
  // PaintArms leaves the brush at 2.4, so the width is set again. Outlining last keeps the edge on
  // top of the leaf marks.
  ink.Styled().width = 2.6f;
  ink.Outline(canvas, crown);
}

}  // namespace

Canvas PaintTreePerson(int number) {
  const Figure figure = FigureFor(number);
  // The steps use seeds from this value up to 9 above it, so a spacing of 17 keeps two figures
  // from sharing one.
  const std::uint32_t seed = 300 + 17 * static_cast<std::uint32_t>(number);
  Canvas canvas(figure.width, figure.height);
  Brush ink({palette::kInk, 2.6f, 0.7f, 50, 0.35f, 0.3f}, seed);
  PaintTrunk(canvas, figure, ink, seed + 1);
  PaintArms(canvas, figure, ink);
  PaintCrown(canvas, figure, ink, seed + 2);
  PaintFace(canvas, figure, ink);
  return canvas;
}

}  // namespace assetgen
