#include "tools/assetgen/pictures/titlepicture.h"

#include <cmath>

#include "tools/assetgen/brush.h"
#include "tools/assetgen/lettering.h"
#include "tools/assetgen/pictures/palette.h"
#include "tools/assetgen/pictures/sketch.h"

namespace assetgen {
namespace {

constexpr int kWidth = 1024, kHeight = 640;
const char kTitle[] = "Veltrane";

// The broad-nib pen the title is lettered with.
Brush::Style Nib(const Colour& ink, float width) {
  Brush::Style style{ink, width, 1.6f, 90, 0.3f, 0.18f};
  style.nib = 0.75f;
  style.nib_angle = -0.7f;
  return style;
}

}  // namespace

Canvas PaintTitlePicture() {
  Canvas canvas(kWidth, kHeight);
  const float height = 160;
  const Vec2 centre{470, 310};
  auto strokes = Lettering::Set(kTitle, centre, height, 0.16f);

  // A blue pass printed a little off the ink, as a hand-pulled two-colour print would be.
  Brush shadow(Nib(palette::kFirstMatch, 16), 90);
  for (const auto& stroke : strokes) {
    std::vector<Vec2> moved;
    for (Vec2 p : stroke)
      moved.push_back(p + Vec2{6, 5});
    shadow.Draw(canvas, moved);
  }
  Brush ink(Nib(palette::kInk, 15), 91);
  ink.Styled().dryness = 0.07f;
  for (const auto& stroke : strokes)
    ink.Draw(canvas, stroke);

  // A swash under the word, and a ball bouncing off its end.
  float half = Lettering::Width(kTitle, height) / 2;
  float underline = centre.y + height * 0.64f;
  Brush swash(Nib(palette::kInk, 8), 92);
  swash.Draw(canvas, {{centre.x - half + 24, underline + 4},
                      {centre.x - 60, underline - 2},
                      {centre.x + half - 80, underline + 2},
                      {centre.x + half + 14, underline - 4}});
  Vec2 ball{centre.x + half + 74, centre.y - height * 0.26f};
  Vec2 bounce{centre.x + half + 22, underline - 10};
  for (int dot = 0; dot < 6; ++dot) {
    float t = 0.1f + 0.13f * dot;
    Vec2 p = Lerp(bounce, ball, t) + Vec2{-std::sin(t * 3.14159f) * 12, 0};
    sketch::Disc(canvas, p, 2.2f + 0.5f * dot, palette::kInk);
  }
  sketch::Disc(canvas, ball + Vec2{5, 4}, 22, palette::kFirstMatch);
  sketch::Disc(canvas, ball, 22, palette::kInk);
  Brush seam({palette::kPaper, 2.6f, 0.3f, 30, 0.4f}, 93);
  seam.Draw(canvas, sketch::Arc(ball + Vec2{-26, 0}, 15, 18, -1.0f, 1.0f, 12));
  seam.Draw(canvas, sketch::Arc(ball + Vec2{26, 0}, 15, 18, 2.14f, 4.14f, 12));
  return canvas;
}

}  // namespace assetgen
