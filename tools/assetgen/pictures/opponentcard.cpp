#include "tools/assetgen/pictures/opponentcard.h"

#include <algorithm>
#include <optional>
#include <string>

#include "tools/assetgen/brush.h"
#include "tools/assetgen/font.h"
#include "tools/assetgen/keepout.h"
#include "tools/assetgen/lettering.h"
#include "tools/assetgen/paper.h"
#include "tools/assetgen/pictures/opponentmotif.h"
#include "tools/assetgen/pictures/palette.h"
#include "tools/assetgen/pictures/sketch.h"
#include "tools/assetgen/valuenoise.h"

namespace assetgen {
namespace {

constexpr int kWidth = 1024, kHeight = 640;
// The card is read as two flaps hinged on this line.
constexpr float kSplit = 320;
constexpr Vec2 kTileCorner{22, 18};
constexpr Vec2 kTileSize{980, 608};
constexpr float kTileRound = 30;
// Everything stands between the boast under the tile's top edge and the court band over its
// lower part, where the ball plays (tools/assetgen/keepout.cpp).
constexpr Vec2 kNumberCentre{262, 268};
constexpr float kNumberHeight = 330;
constexpr Vec2 kMotifCentre{748, 240};
constexpr float kMotifScale = 0.95f;
constexpr Vec2 kWordBaseline{0, 426};  // centred under the motif

const char* const kRuleWords[10] = {"gravity", "time",  "racquets", "cards", "glass",
                                    "late",    "blank", "study",    "score", "you"};

Path RoundedRectangle(Vec2 corner, Vec2 size, float round) {
  Path path;
  Vec2 far = corner + size;
  path.MoveTo({corner.x + round, corner.y});
  path.LineTo({far.x - round, corner.y});
  path.QuadTo({far.x, corner.y}, {far.x, corner.y + round});
  path.LineTo({far.x, far.y - round});
  path.QuadTo(far, {far.x - round, far.y});
  path.LineTo({corner.x + round, far.y});
  path.QuadTo({corner.x, far.y}, {corner.x, far.y - round});
  path.LineTo({corner.x, corner.y + round});
  path.QuadTo(corner, {corner.x + round, corner.y});
  return path;
}

// Where black words are written where the white ball plays too, the lower flap is lit evenly at
// the mid tone both read against: the late line's cards, whose band round the line stays under
// the ball's limit, a touch brighter than the scholar's, whose whole band holds the mid tone.
std::optional<float> EvenLowerLight(int opponent) {
  if (opponent == 5 || opponent == 6)
    return 1.045f;
  if (opponent == 7)
    return 1.03f;
  return std::nullopt;
}

// The tile is the same on every card, so any two halves join.
void PaintTile(Canvas& canvas, const Colour& face, std::optional<float> even_lower) {
  Paper paper(400, {0.05f, 0.045f, 0.12f, 220}, kWidth, kHeight);
  const Colour surround = palette::kInk.Scaled(0.8f);
  canvas.Shade([&](int x, int y) { return surround.Scaled(paper.Tone(x, y)); });
  ValueNoise wobble(401);
  Path tile = RoundedRectangle(kTileCorner, kTileSize, kTileRound).Wobbled(wobble, 1.2f, 6);
  canvas.PaintShaded(sketch::Cover(canvas, tile), [&](int x, int y) {
    // Each flap is lit from above: bright at its top edge, where the boast is typed in black,
    // and in shadow towards the court, where the ball is white.
    float light = y < kSplit ? 1.1f - 0.12f * (y - kTileCorner.y) / (kSplit - kTileCorner.y)
                  : even_lower
                      ? *even_lower
                      : 0.99f - 0.08f * (y - kSplit) / (kTileCorner.y + kTileSize.y - kSplit);
    return face.Scaled(light * paper.Tone(x, y));
  });
  paper.Fibres(canvas, face);
  Brush edge({palette::kInk.WithAlpha(0.8f), 2.6f, 0.6f, 90, 0.6f, 0.25f}, 402);
  edge.Outline(canvas, tile);
}

// The gap between the two flaps cuts through everything on the card, as on a real display.
void PaintHinge(Canvas& canvas) {
  sketch::Fill(canvas, Path::Rectangle({0, kSplit - 2.5f}, {static_cast<float>(kWidth), 5}),
               palette::kInk.Scaled(0.7f));
  Brush hinge_light({palette::kPaper.WithAlpha(0.25f), 1.4f, 0.4f, 90, 0.8f}, 403);
  hinge_light.Line(canvas, {kTileCorner.x + 6, kSplit + 4},
                   {kTileCorner.x + kTileSize.x - 6, kSplit + 4});
  for (float x : {kTileCorner.x + 2, kTileCorner.x + kTileSize.x - 2}) {
    sketch::Disc(canvas, {x, kSplit}, 11, palette::kInk.Scaled(0.6f));
    sketch::Disc(canvas, {x, kSplit}, 5, palette::kGraphite);
  }
}

void PaintNumber(Canvas& canvas, int opponent, const Colour& colour, const Colour& relief) {
  auto strokes = Lettering::Set(std::to_string(opponent), kNumberCentre, kNumberHeight, 0.08f);
  Brush::Style style{relief.WithAlpha(0.9f), 46, 2.5f, 140, 0.4f, 0.15f};
  style.nib = 0.5f;
  style.nib_angle = -0.8f;
  Brush shadow(style, 410 + opponent);
  for (const auto& stroke : strokes) {
    std::vector<Vec2> moved;
    for (Vec2 p : stroke)
      moved.push_back(p + Vec2{8, 7});
    shadow.Draw(canvas, moved);
  }
  style.ink = colour;
  style.dryness = 0.1f;
  Brush ink(style, 420 + opponent);
  for (const auto& stroke : strokes)
    ink.Draw(canvas, stroke);
}

void PaintWord(Canvas& canvas, int opponent, const Font& font, const Colour& colour) {
  if (!font.IsLoaded())
    return;
  ValueNoise wobble(430 + opponent);
  // The score's word stands clear of its obstacle.
  const float centre = opponent == 8 ? 596 : kMotifCentre.x;
  const Vec2 at{centre - font.Advance(kRuleWords[opponent], 40) / 2, kWordBaseline.y};
  Path word = font.Outline(kRuleWords[opponent], at, 40).Wobbled(wobble, 0.8f, 3);
  sketch::Fill(canvas, word, colour);
  Brush rule({colour.WithAlpha(0.8f), 2.4f, 0.8f, 60, 0.3f, 0.3f}, 440 + opponent);
  float end = at.x + font.Advance(kRuleWords[opponent], 40);
  rule.Line(canvas, {at.x - 4, at.y + 10}, {end + 10, at.y + 8});
}

}  // namespace

Canvas PaintOpponentCard(int opponent) {
  Canvas canvas(kWidth, kHeight);
  // The score itself is written the other way round: ink tile, coloured number.
  const bool inverted = opponent == 8;
  const Colour face = inverted ? palette::kInk.Scaled(1.25f) : palette::kOpponents;
  const Colour number = inverted ? palette::kOpponents : palette::kInk;
  PaintTile(canvas, face, EvenLowerLight(opponent));
  PaintNumber(canvas, opponent, number, inverted ? palette::kInk.Scaled(0.6f) : palette::kPaper);
  Font font("DejaVu Serif", "Bold");
  PaintOpponentMotif(canvas, opponent, kMotifCentre, kMotifScale, inverted, font);
  // In ink, not paper: a light dot over an i would pass for the ball.
  PaintWord(canvas, opponent, font, inverted ? palette::kOpponents : palette::kInk);
  PaintHinge(canvas);
  keepout::Hold(canvas, keepout::Card(opponent));
  return canvas;
}

}  // namespace assetgen
