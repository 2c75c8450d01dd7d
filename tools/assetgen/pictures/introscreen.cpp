/*
 * Paints a night drive from back to front: sky, hills with a lit court, road, roadside and finally
 * the car's interior, which covers the edges of everything behind it. Road markings, posts and
 * poles share one perspective, in which sizes and distances from the vanishing point are divided
 * by depth. The same paper grain is passed to most painting steps, so the large dark areas look
 * like one sheet.
 */
#include "tools/assetgen/pictures/introscreen.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/brush.h"
#include "tools/assetgen/font.h"
#include "tools/assetgen/paper.h"
#include "tools/assetgen/pictures/palette.h"
#include "tools/assetgen/pictures/sketch.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/valuenoise.h"

namespace assetgen {
namespace {

constexpr int kWidth = 1024, kHeight = 640;
constexpr Vec2 kVanishing{512, 352};
constexpr Colour kChalk{0.93f, 0.9f, 0.82f, 1};
constexpr Colour kLamp{1.0f, 0.9f, 0.66f, 1};

// Screen height of a point on the road `depth` units ahead (1 is the windscreen's lower edge).
float RoadY(float depth) {
  // Depth must be above zero. Depth 1 gives y = 640, 2 gives 496 and 4 gives 424; larger depths
  // close in on the vanishing height, 352.
  return kVanishing.y + (kHeight - kVanishing.y) / depth;
}

void PaintSky(Canvas& canvas, const Paper& paper) {
  const Colour horizon{0.2f, 0.2f, 0.3f, 1};
  canvas.Shade([&](int x, int y) {
    // Squaring t below holds the night colour longer: halfway, at y = 180, only a quarter of the
    // horizon colour is mixed in.
    float t = std::clamp(y / 360.0f, 0.0f, 1.0f);
    return Colour::Mix(palette::kNight, horizon, t * t).Scaled(paper.Tone(x, y));
  });
  Random random(41);
  for (int i = 0; i < 150; ++i) {
    float u = random.Uniform();
    // Squaring u crowds the stars towards the top: any u below 0.5 lands above y = 82.5, a quarter
    // of the 330-pixel range.
    Vec2 star{random.Range(0, kWidth), 330 * u * u};
    float radius = random.Range(0.5f, 1.3f), brightness = random.Range(0.3f, 0.9f);
    sketch::Disc(canvas, star, radius, kChalk.WithAlpha(brightness));
  }
  Brush twinkle({kChalk.WithAlpha(0.7f), 1.1f, 0.2f, 30, 0.2f}, 42);
  for (Vec2 star : {Vec2{140, 70}, Vec2{388, 40}, Vec2{690, 150}, Vec2{950, 210}}) {
    twinkle.Line(canvas, star - Vec2{6, 0}, star + Vec2{6, 0});
    twinkle.Line(canvas, star - Vec2{0, 6}, star + Vec2{0, 6});
  }
  // A thin moon: a disc with a slightly larger one taken out of it.
  Vec2 moon{828, 104};
  sketch::Glow(canvas, moon, 130, kChalk.WithAlpha(0.12f));
  // The disc taken out has radius 28 and sits about 13.9 pixels up and to the right, leaving a
  // crescent some 16 pixels thick at the lower left. Cutting the mask, rather than painting a dark
  // disc over the moon, lets the sky and glow show in the missing part.
  Mask crescent =
      sketch::Cover(canvas, Path::Ellipse(moon, 30, 30))
          .Subtracted(sketch::Cover(canvas, Path::Ellipse(moon + Vec2{12, -7}, 28, 28)));
  canvas.Paint(crescent, kChalk.WithAlpha(0.95f));
}

void PaintHills(Canvas& canvas, const Paper& paper) {
  Brush ridge_line({kChalk.WithAlpha(0.3f), 2.0f, 1.2f, 60, 0.2f, 0.5f}, 43);
  Brush hatch({kChalk.WithAlpha(0.07f), 1.2f, 1.5f, 40}, 52);
  auto far_ridge = sketch::Ridge(318, 48, 230, 44, kWidth);
  canvas.PaintShaded(sketch::Cover(canvas, sketch::Below(far_ridge, kHeight)), [&](int x, int y) {
    return Colour{0.14f, 0.15f, 0.23f, 1}.Scaled(paper.Tone(x, y));
  });
  ridge_line.Draw(canvas, far_ridge);
  hatch.Hatch(canvas, sketch::Cover(canvas, sketch::Below(far_ridge, kHeight)), -0.5f, 9);

  // The lit court far down the road: a pale slab between two floodlights.
  sketch::Fill(canvas, Path::Polygon({{566, 339}, {650, 339}, {656, 345}, {560, 345}}),
               palette::kFirstMatch.Scaled(0.75f));
  Brush court_line({kChalk.WithAlpha(0.8f), 0.8f, 0.1f, 20}, 45);
  court_line.Line(canvas, {608, 336}, {608, 345});
  court_line.Line(canvas, {562, 344}, {654, 344});
  for (float x : {566.0f, 650.0f}) {
    court_line.Line(canvas, {x, 343}, {x, 304});
    sketch::Glow(canvas, {x, 302}, 46, kLamp.WithAlpha(0.35f));
    sketch::Disc(canvas, {x, 302}, 2.6f, kLamp);
  }

  auto near_ridge = sketch::Ridge(390, 42, 170, 46, kWidth);
  Mask near_hills = sketch::Cover(canvas, sketch::Below(near_ridge, kHeight));
  canvas.PaintShaded(near_hills, [&](int x, int y) {
    return Colour{0.1f, 0.11f, 0.17f, 1}.Scaled(paper.Tone(x, y));
  });
  hatch.Hatch(canvas, near_hills, 0.45f, 7);
  ridge_line.Draw(canvas, near_ridge);
}

// A quadrilateral strip that widens towards the viewer, for painted road lines.
Path Strip(Vec2 far, Vec2 near, float far_half_width, float near_half_width) {
  // The side vector has unit length, so the half widths are in pixels. The two ends must be
  // different points, or there is no direction to take. The corners below go round the outline in
  // order; swapping two would make the strip cross itself.
  Vec2 side = (near - far).Normalized().Perpendicular();
  return Path::Polygon({far - side * far_half_width, far + side * far_half_width,
                        near + side * near_half_width, near - side * near_half_width});
}

void PaintRoad(Canvas& canvas, const Paper& paper) {
  ValueNoise wobble(47);
  Path road = Path::Polygon(
      {{kVanishing.x - 5, kVanishing.y}, {kVanishing.x + 5, kVanishing.y}, {980, 640}, {44, 640}});
  canvas.PaintShaded(sketch::Cover(canvas, road.Wobbled(wobble, 1.5f, 8)), [&](int x, int y) {
    return Colour{0.07f, 0.07f, 0.09f, 1}.Scaled(paper.Tone(x, y));
  });
  for (float side : {-1.0f, 1.0f}) {
    Path edge =
        Strip({kVanishing.x + side * 4, kVanishing.y + 1}, {512 + side * 420, 640}, 0.4f, 5);
    sketch::Fill(canvas, edge.Wobbled(wobble, 1.0f, 6), kChalk.WithAlpha(0.6f));
  }
  for (int i = 0; i < 26; ++i) {
    // Each dash is 0.8 deep and starts 1.6 after the last, so gaps are as deep as dashes. The
    // first runs from y = 640 up to 512. The thirteenth, at depth 20.2, would be about 0.54 pixels
    // high, so the loop stops after twelve.
    float depth = 1.0f + 1.6f * i;
    float near_y = RoadY(depth), far_y = RoadY(depth + 0.8f);
    if (near_y - far_y < 0.6f)
      break;
    Path dash = Strip({512, far_y}, {512, near_y}, 4.5f / (depth + 0.8f), 4.5f / depth);
    sketch::Fill(canvas, dash.Wobbled(wobble, 0.6f, 4), kLamp.WithAlpha(0.75f));
  }
  // Marker posts on both verges, each with a reflector catching the headlights.
  Brush post({Colour{0.55f, 0.55f, 0.58f, 1}, 2, 0.3f, 40, 0.8f}, 48);
  for (int i = 0; i < 14; ++i) {
    float depth = 1.25f + 2.2f * i;
    float base = RoadY(depth), tall = 70 / depth;
    if (tall < 1.5f)
      break;
    for (float side : {-1.0f, 1.0f}) {
      float x = 512 + side * 500 / depth;
      // One brush draws all the posts, so its width is set again for each; the lower limit keeps
      // distant posts from thinning away.
      post.Styled().width = std::max(0.8f, 9 / depth);
      post.Line(canvas, {x, base}, {x, base - tall});
      sketch::Disc(canvas, {x, base - tall * 0.8f}, std::max(0.6f, 3.2f / depth),
                   Colour{0.95f, 0.45f, 0.3f, 1});
    }
  }
}

// Telephone poles along the right verge, their wires sagging from pole to pole, and firs
// on the hills to the left.
void PaintRoadside(Canvas& canvas) {
  const Colour silhouette{0.035f, 0.035f, 0.05f, 1};
  Brush pole({silhouette, 4, 0.4f, 60, 0.9f, 0.1f}, 53);
  Brush wire({kChalk.WithAlpha(0.22f), 1.1f, 0.2f, 80, 0.8f}, 54);
  std::vector<Vec2> tops;
  // Poles and wires both take their depth from here, so the wire ends land on the crossarms.
  auto depth_of = [](std::size_t i) { return 2.0f + 2.6f * i; };
  for (std::size_t i = 0; i < 10; ++i) {
    float depth = depth_of(i);
    // The first pole, at depth 2, stands at x = 892 with its base at y = 496 and its tip at 236.
    float x = 512 + 760 / depth, base = RoadY(depth), tall = 520 / depth;
    pole.Styled().width = std::max(1.0f, 14 / depth);
    pole.Line(canvas, {x, base}, {x, base - tall});
    pole.Styled().width = std::max(0.8f, 6 / depth);
    pole.Line(canvas, {x - 44 / depth, base - tall * 0.92f}, {x + 44 / depth, base - tall * 0.92f});
    // This keeps the middle of the crossarm, not the pole's tip, because the wires hang from the
    // arm.
    tops.push_back({x, base - tall * 0.92f});
  }
  for (std::size_t i = 0; i + 1 < tops.size(); ++i) {
    for (float side : {-0.7f, 0.7f}) {
      // Wires are fixed at 0.7 of the arm's half length, 44 / depth, with each end scaled by its
      // own pole's depth so that the pair draws together with distance.
      Vec2 a = tops[i] + Vec2{side * 44 / depth_of(i), 0};
      Vec2 b = tops[i + 1] + Vec2{side * 44 / depth_of(i + 1), 0};
      float sag = (a - b).Length() * 0.08f;
      wire.Draw(canvas, {a, Lerp(a, b, 0.5f) + Vec2{0, sag}, b});
    }
  }
  // These are the arguments PaintHills uses for its near ridge, repeated so that the firs stand on
  // the hills already painted. Change both calls together.
  auto near_ridge = sketch::Ridge(390, 42, 170, 46, kWidth);
  Random random(55);
  for (float x = 30; x < 430; x += random.Range(16, 40)) {
    float ground = near_ridge[static_cast<std::size_t>((x + 16) / 8)].y + 3;
    float tall = random.Range(18, 40);
    sketch::Fill(
        canvas,
        Path::Polygon({{x, ground - tall}, {x + tall * 0.3f, ground}, {x - tall * 0.3f, ground}}),
        silhouette);
  }
}

void PaintCar(Canvas& canvas, const Paper& paper, const Font& font) {
  const Colour interior{0.04f, 0.04f, 0.055f, 1};
  auto dark = [&](int x, int y) { return interior.Scaled(paper.Tone(x, y)); };
  Brush rim({kChalk.WithAlpha(0.3f), 1.8f, 0.7f, 80}, 49);

  // Roof and pillars frame the windscreen.
  Path roof;
  roof.MoveTo({-10, -10});
  roof.LineTo({1034, -10});
  roof.LineTo({1034, 30});
  // The curve reaches only halfway to its control point: the middle of the roof's edge is at (30 +
  // 2 * 52 + 30) / 4 = 41.
  roof.QuadTo({512, 52}, {-10, 30});
  canvas.PaintShaded(sketch::Cover(canvas, roof), dark);
  rim.Draw(canvas, Path::Smooth({{0, 31}, {256, 41}, {512, 44}, {768, 41}, {1024, 31}}, 8));
  for (float side : {-1.0f, 1.0f}) {
    float edge = side < 0 ? 0.0f : 1024.0f;
    // Subtracting side times the width points inwards on both sides, so the top corner is at x =
    // 64 on the left and 960 on the right. The dashboard, painted later, covers the narrow foot.
    Path pillar =
        Path::Polygon({{edge, 20}, {edge - side * 64, 20}, {edge - side * 6, 580}, {edge, 580}});
    canvas.PaintShaded(sketch::Cover(canvas, pillar), dark);
    rim.Line(canvas, {edge - side * 64, 28}, {edge - side * 7, 560});
  }

  // The rear-view mirror, two headlights far behind in it.
  sketch::Fill(canvas, Path::Rectangle({506, 36}, {12, 20}), interior);
  Path mirror = Path::Ellipse({512, 70}, 88, 22);
  canvas.PaintShaded(sketch::Cover(canvas, mirror), [&](int x, int y) {
    return Colour{0.1f, 0.1f, 0.15f, 1}.Scaled(paper.Tone(x, y));
  });
  rim.Outline(canvas, mirror);
  for (float x : {498.0f, 526.0f}) {
    sketch::Glow(canvas, {x, 72}, 10, kLamp.WithAlpha(0.5f));
    sketch::Disc(canvas, {x, 72}, 1.6f, kLamp);
  }

  // Dashboard, wheel and a softly lit speedometer.
  auto dash_edge = Path::Smooth({{-10, 546}, {200, 566}, {512, 578}, {824, 566}, {1034, 546}}, 8);
  canvas.PaintShaded(sketch::Cover(canvas, sketch::Below(dash_edge, kHeight)), dark);
  rim.Draw(canvas, dash_edge);
  Vec2 gauge{716, 614};
  sketch::Glow(canvas, gauge, 46, kLamp.WithAlpha(0.16f));
  Brush dial({kChalk.WithAlpha(0.55f), 1.4f, 0.2f, 30}, 50);
  dial.Draw(canvas, sketch::Arc(gauge, 30, 30, 3.4f, 6.0f, 24));
  for (int tick = 0; tick <= 6; ++tick) {
    // Seven ticks divide the same 3.4 to 6.0 sweep as the arc above, so the two ranges must change
    // together. With y downwards, this sweep passes over the top from left to right.
    float a = 3.4f + 2.6f * tick / 6;
    Vec2 d{std::cos(a), std::sin(a)};
    dial.Line(canvas, gauge + d * 24, gauge + d * 30);
  }
  Brush needle({kLamp.WithAlpha(0.9f), 1.6f, 0.1f, 20, 0.5f}, 51);
  needle.Line(canvas, gauge, gauge + Vec2{std::cos(4.3f), std::sin(4.3f)} * 26);

  // The hub lies 172 pixels below the picture, so only the top of the wheel shows, from y = 550
  // down. The rim lines drawn on it end below y = 640, out of sight.
  Vec2 hub{300, 812};
  Mask wheel = sketch::Cover(canvas, Path::Ellipse(hub, 262, 262))
                   .Subtracted(sketch::Cover(canvas, Path::Ellipse(hub, 236, 236)));
  canvas.Paint(wheel, Colour{0.025f, 0.025f, 0.035f, 1});
  rim.Draw(canvas, sketch::Arc(hub, 262, 262, 3.75f, 5.68f, 64));
  rim.Draw(canvas, sketch::Arc(hub, 236, 236, 3.8f, 5.62f, 64));

  // Without the font the hint is left out and the rest of the picture is still painted.
  // Subtracting the text's advance sets its right end at x = 996, whatever its width.
  if (font.IsLoaded()) {
    const std::string hint = "press any key";
    float size = 15;
    Path text = font.Outline(hint, {996 - font.Advance(hint, size), 626}, size);
    sketch::Fill(canvas, text, kChalk.WithAlpha(0.6f));
  }
}

}  // namespace

Canvas PaintIntroScreen() {
  Canvas canvas(kWidth, kHeight);
  Paper paper(40, {0.07f, 0.05f, 0.3f, 0}, kWidth, kHeight);
  Font font("DejaVu Sans", "Book");
  PaintSky(canvas, paper);
  PaintHills(canvas, paper);
  PaintRoad(canvas, paper);
  PaintRoadside(canvas);
  PaintCar(canvas, paper, font);
  return canvas;
}

}  // namespace assetgen
