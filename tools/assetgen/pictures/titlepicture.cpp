#include "tools/assetgen/pictures/titlepicture.h"

#include "tools/assetgen/brush.h"
#include "tools/assetgen/lettering.h"
#include "tools/assetgen/pictures/palette.h"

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
  const Vec2 centre{512, 310};
  auto strokes = Lettering::Set(kTitle, centre, height, 0.16f);

  // The rally goes on under the title as it grows, and the black ball flies wherever the
  // court lets it: the title is printed in mid tones the ball stands out from, a cornflower
  // pass over a pale one a little off it, as a hand-pulled two-colour print would be.
  const Colour pale = Colour::Mix(palette::kFirstMatch, palette::kPaper, 0.55f);
  Brush shadow(Nib(pale, 16), 90);
  for (const auto& stroke : strokes) {
    std::vector<Vec2> moved;
    for (Vec2 p : stroke)
      moved.push_back(p + Vec2{6, 5});
    shadow.Draw(canvas, moved);
  }
  Brush ink(Nib(palette::kFirstMatch, 15), 91);
  ink.Styled().dryness = 0.07f;
  for (const auto& stroke : strokes)
    ink.Draw(canvas, stroke);

  // A swash under the word.
  float half = Lettering::Width(kTitle, height) / 2;
  float underline = centre.y + height * 0.64f;
  Brush swash(Nib(palette::kFirstMatch, 8), 92);
  swash.Draw(canvas, {{centre.x - half + 24, underline + 4},
                      {centre.x - 60, underline - 2},
                      {centre.x + half - 80, underline + 2},
                      {centre.x + half + 14, underline - 4}});
  return canvas;
}

}  // namespace assetgen
