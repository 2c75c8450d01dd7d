#include "tools/assetgen/pictures/practicebackdrop.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/brush.h"
#include "tools/assetgen/font.h"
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
// The dark frieze above where the coach's and the player's lines are typed in white.
constexpr float kFriezeBottom = 232;
// The skirting board along the floor.
constexpr float kSkirtingTop = 566;

const Colour kWall = Colour::Mix(palette::kPractice, palette::kPaper, 0.4f);
const Colour kFrieze = Colour::Mix(palette::kPractice, palette::kInk, 0.45f);
// The skirting and everything low on the wall is in the court band: light enough for the black
// balls.
const Colour kSkirting = Colour::Mix(palette::kPractice, palette::kPaper, 0.25f);
const Colour kSoftInk = Colour::Mix(palette::kPractice, palette::kPaper, 0.15f);
constexpr Colour kChalk{0.93f, 0.92f, 0.86f, 1};

void PaintWall(Canvas& canvas, const Paper& paper) {
  ValueNoise wobble(101);
  canvas.Shade([&](int x, int y) {
    float edge = kFriezeBottom + (wobble.At(x / 60.0f, 0) * 2 - 1) * 2;
    const Colour& base = y < edge ? kFrieze : y < kSkirtingTop ? kWall : kSkirting;
    return base.Scaled(paper.Tone(x, y));
  });
  paper.Fibres(canvas, kFrieze);
  // Painted brick courses, faint so the balls stay the darkest thing on the wall.
  Brush mortar({palette::kInk.WithAlpha(0.13f), 1.6f, 0.8f, 60, 0.5f}, 102);
  int course = 0;
  for (float y = kFriezeBottom + 38; y < kSkirtingTop - 8; y += 44, ++course) {
    mortar.Line(canvas, {-4, y}, {kWidth + 4, y + 1});
    for (float x = (course % 2) * 60.0f + 20; x < kWidth; x += 120)
      mortar.Line(canvas, {x, y - 43}, {x + 1, y - 1});
  }
  Brush trim({kChalk.WithAlpha(0.55f), 5, 1.0f, 80, 0.7f, 0.2f}, 103);
  trim.Line(canvas, {-4, kFriezeBottom + 3}, {kWidth + 4, kFriezeBottom + 2});
  trim.Line(canvas, {-4, kSkirtingTop}, {kWidth + 4, kSkirtingTop + 1});
}

void PaintBunting(Canvas& canvas) {
  Brush string({kChalk.WithAlpha(0.6f), 1.3f, 0.3f, 40}, 104);
  Brush edge({palette::kInk.WithAlpha(0.6f), 1.2f, 0.4f, 30, 0.5f}, 105);
  const float hooks[] = {-20, 260, 540, 820, 1100};
  int flag = 0;
  for (int span = 0; span + 1 < 5; ++span) {
    std::vector<Vec2> line;
    for (int i = 0; i <= 24; ++i) {
      float t = i / 24.0f;
      line.push_back(
          {hooks[span] + (hooks[span + 1] - hooks[span]) * t, 18 + 34 * 4 * t * (1 - t)});
    }
    string.Draw(canvas, line);
    for (int i = 1; i + 2 < 24; i += 3, ++flag) {
      Vec2 a = line[i], b = line[i + 2];
      Vec2 tip = Lerp(a, b, 0.5f) + Vec2{0, 30};
      Path pennant = Path::Polygon({a, b, tip});
      sketch::Fill(canvas, pennant,
                   flag % 3 == 0   ? Colour{0.86f, 0.74f, 0.45f, 1}
                   : flag % 3 == 1 ? kChalk
                                   : kWall);
      edge.Outline(canvas, pennant);
    }
  }
}

void PaintClockAndTally(Canvas& canvas) {
  Vec2 centre{868, 128};
  Brush ink({palette::kInk, 2.4f, 0.6f, 50, 0.4f, 0.3f}, 106);
  sketch::Disc(canvas, centre + Vec2{4, 5}, 44, palette::kInk.WithAlpha(0.35f));
  sketch::Disc(canvas, centre, 44, kChalk);
  ink.Outline(canvas, Path::Ellipse(centre, 44, 44));
  ink.Outline(canvas, Path::Ellipse(centre, 38, 38));
  Brush tick({palette::kInk, 2, 0.2f, 20, 0.6f}, 107);
  for (int hour = 0; hour < 12; ++hour) {
    Vec2 d{std::cos(hour * kPi / 6), std::sin(hour * kPi / 6)};
    tick.Line(canvas, centre + d * (hour % 3 ? 31.0f : 28.0f), centre + d * 35);
  }
  ink.Line(canvas, centre, centre + Vec2{std::cos(-2.0f), std::sin(-2.0f)} * 20);
  ink.Line(canvas, centre, centre + Vec2{std::cos(-0.4f), std::sin(-0.4f)} * 30);
  sketch::Disc(canvas, centre, 3.5f, palette::kInk);

  // Chalk tallies of earlier sessions.
  Brush chalk({kChalk.WithAlpha(0.75f), 2.6f, 0.9f, 30, 0.5f, 0.3f}, 108);
  chalk.Styled().dryness = 0.5f;
  Random random(109);
  float x = 44;
  for (int group = 0; group < 4; ++group) {
    int marks = group == 3 ? 3 : 5;
    for (int mark = 0; mark < std::min(marks, 4); ++mark) {
      float top = 86 + random.Range(-3, 3);
      chalk.Line(canvas, {x + mark * 11, top}, {x + mark * 11 + random.Range(-3, 3), top + 44});
    }
    if (marks == 5)
      chalk.Line(canvas, {x - 6, 122}, {x + 42, 92});
    x += 64;
  }
}

// The dark board the game writes its red ball counter on, framed in wood, over the whole place
// the counter can take as the court tilts.
void PaintScoreboard(Canvas& canvas, const Paper& paper) {
  const std::vector<keepout::Zone> zones = keepout::Practice();
  keepout::Zone counter{};
  for (const keepout::Zone& zone : zones)
    if (zone.ink == keepout::Ink::kRed)
      counter = zone;
  // It takes in whole the lines it reaches under (the player's, the coach's), so its edge
  // does not cut through them.
  for (const keepout::Zone& zone : zones)
    if (zone.ink == keepout::Ink::kWhite && zone.x0 < counter.x1 && counter.x0 < zone.x1 &&
        zone.y0 < counter.y1 + 16 && counter.y0 - 16 < zone.y1) {
      counter.x0 = std::min(counter.x0, zone.x0);
      counter.x1 = std::max(counter.x1, zone.x1);
      counter.y0 = std::min(counter.y0, zone.y0);
    }
  const Vec2 corner{static_cast<float>(counter.x0), static_cast<float>(counter.y0)};
  const Vec2 size{static_cast<float>(counter.x1 - counter.x0),
                  static_cast<float>(counter.y1 - counter.y0)};
  const Vec2 frame_width{10, 10};
  Path frame = Path::Rectangle(corner - frame_width, size + frame_width * 2);
  sketch::Fill(canvas, frame.Transformed({6, 7}, 1), palette::kInk.WithAlpha(0.35f));
  sketch::Fill(canvas, frame, Colour{0.62f, 0.47f, 0.32f, 1});
  Brush ink({palette::kInk, 2.2f, 0.9f, 70, 0.5f, 0.3f}, 110);
  ink.Outline(canvas, frame);
  Path board = Path::Rectangle(corner, size);
  canvas.PaintShaded(sketch::Cover(canvas, board), [&](int x, int y) {
    return palette::kInk.Scaled(0.42f * (0.9f + 0.1f * paper.Tone(x + 300, y + 200)));
  });
  ink.Outline(canvas, board);
}

// The ball machine at the far end, its mouth where the balls come out. It stands in the
// court band, so it is drawn in light tones the black balls stand out from.
void PaintBallMachine(Canvas& canvas) {
  Brush ink({kSoftInk, 2.4f, 0.7f, 60, 0.5f, 0.3f}, 112);
  const Colour body = Colour::Mix(palette::kPractice, palette::kPaper, 0.55f);
  const Colour panel = Colour::Mix(palette::kPractice, palette::kPaper, 0.8f);
  Path hopper = Path::Polygon({{930, 430}, {1026, 430}, {1016, 486}, {944, 486}});
  Path box = Path::Rectangle({932, 484}, {90, 140});
  sketch::Fill(canvas, Path::Rectangle({924, 490}, {90, 140}), kSoftInk.WithAlpha(0.3f));
  sketch::Fill(canvas, hopper, panel);
  ink.Outline(canvas, hopper);
  sketch::Fill(canvas, box, body);
  ink.Outline(canvas, box);
  Vec2 mouth{968, 552};
  sketch::Fill(canvas, Path::Ellipse(mouth, 22, 30), panel);
  sketch::Fill(canvas, Path::Ellipse(mouth + Vec2{2, 0}, 15, 22), body.Scaled(0.92f));
  ink.Outline(canvas, Path::Ellipse(mouth, 22, 30));
  Brush light({kChalk.WithAlpha(0.8f), 1.6f, 0.3f, 30}, 114);
  for (int i = 0; i < 3; ++i)
    light.Line(canvas, {994, 508.0f + i * 9}, {1012, 508.0f + i * 9});
  sketch::Disc(canvas, {1002, 540}, 4, Colour{0.95f, 0.5f, 0.3f, 1});
}

// A coaching poster pinned to the wall: a racquet, a ball and a few notes.
void PaintPoster(Canvas& canvas, const Paper& paper, const Font& font) {
  // Low on the wall between the bench and the net, under the board that spans the wall above.
  const Vec2 centre{446, 484};
  const float tilt = -0.045f;
  Path sheet = Path::Rectangle(centre - Vec2{64, 78}, {128, 156}).Rotated(centre, tilt);
  sketch::Fill(canvas, sheet.Transformed({5, 6}, 1), palette::kInk.WithAlpha(0.3f));
  canvas.PaintShaded(sketch::Cover(canvas, sheet), [&](int x, int y) {
    return palette::kPaper.Scaled(0.97f * paper.Tone(x - 200, y + 90));
  });
  Brush ink({palette::kInk, 2, 0.6f, 50, 0.4f, 0.3f}, 115);
  ink.Outline(canvas, sheet);
  auto place = [&](Vec2 p) { return centre + (p - centre).Rotated(tilt); };
  // The racquet, strung.
  Vec2 head = place(centre + Vec2{-12, -18});
  Path frame = Path::Ellipse({0, 0}, 24, 32).Rotated({0, 0}, 0.5f + tilt).Transformed(head, 1);
  Mask strings = sketch::Cover(canvas, frame);
  Brush string({palette::kPractice.WithAlpha(0.8f), 1.1f, 0.3f, 30}, 116);
  string.Hatch(canvas, strings, 0.5f, 7);
  string.Hatch(canvas, strings, 0.5f + kPi / 2, 7);
  ink.Outline(canvas, frame);
  Vec2 along = Vec2{-std::sin(0.5f), std::cos(0.5f)};
  Brush handle({palette::kInk, 7, 0.3f, 40, 0.9f, 0.1f}, 120);
  handle.Line(canvas, head + along * 32, head + along * 68);
  // A felt ball in its own pale yellow-green, outlined in a thin line: a black disc here would
  // pass for one of the machine's balls flying past the wall.
  Vec2 ball = place(centre + Vec2{34, 20});
  const Path felt = Path::Ellipse(ball, 9, 9);
  sketch::Fill(canvas, felt, Colour{0.86f, 0.88f, 0.55f, 1});
  Brush line({palette::kInk, 1.2f, 0.3f, 30, 0.3f, 0.2f}, 121);
  line.Outline(canvas, felt);
  line.Draw(canvas, sketch::Arc(ball + Vec2{-12, 0}, 8, 9, -0.9f, 0.9f, 10));
  Brush notes({palette::kInk.WithAlpha(0.45f), 1.4f, 0.6f, 30, 0.5f}, 117);
  for (int line = 0; line < 3; ++line) {
    Vec2 from = place(centre + Vec2{-48, 42.0f + line * 10}),
         to = place(centre + Vec2{line == 2 ? 16.0f : 46.0f, 42.0f + line * 10});
    notes.Line(canvas, from, to);
  }
  if (font.IsLoaded()) {
    const std::string heading = "PRACTICE";
    Vec2 at = place(centre + Vec2{-font.Advance(heading, 17) / 2, -52});
    sketch::Fill(canvas, font.Outline(heading, at, 17).Rotated(at, tilt),
                 palette::kPractice.Scaled(0.7f));
  }
  Vec2 pin = place(centre + Vec2{0, -71});
  sketch::Disc(canvas, pin + Vec2{1, 2}, 5, palette::kInk.WithAlpha(0.4f));
  sketch::Disc(canvas, pin, 5, Colour{0.8f, 0.3f, 0.25f, 1});
}

// A bench along the wall, a towel and a bottle left on it.
void PaintBench(Canvas& canvas) {
  Brush ink({kSoftInk, 2.2f, 0.7f, 60, 0.5f, 0.3f}, 118);
  const Colour wood{0.8f, 0.68f, 0.52f, 1};
  for (float x : {70.0f, 330.0f}) {
    Path leg = Path::Rectangle({x, 530}, {12, 86});
    sketch::Fill(canvas, leg, wood.Scaled(0.85f));
    ink.Outline(canvas, leg);
  }
  Path seat = Path::Rectangle({40, 516}, {330, 16});
  sketch::Fill(canvas, Path::Rectangle({44, 532}, {330, 5}), kSoftInk.WithAlpha(0.3f));
  sketch::Fill(canvas, seat, wood);
  ink.Outline(canvas, seat);
  Brush grain({wood.Scaled(0.85f), 1.0f, 0.5f, 60, 0.5f}, 119);
  grain.Line(canvas, {52, 523}, {362, 525});
  Path towel;
  towel.MoveTo({300, 516});
  towel.QuadTo({330, 508}, {352, 516});
  towel.LineTo({356, 566});
  towel.QuadTo({344, 572}, {334, 566});
  towel.LineTo({330, 532});
  towel.LineTo({306, 532});
  towel.LineTo({300, 516});
  sketch::Fill(canvas, towel, Colour{0.86f, 0.74f, 0.45f, 1});
  ink.Outline(canvas, towel);
  Path bottle = Path::Rectangle({106, 470}, {22, 46});
  sketch::Fill(canvas, bottle, Colour::Mix(palette::kPractice, palette::kPaper, 0.7f));
  sketch::Fill(canvas, Path::Rectangle({111, 458}, {12, 12}), Colour{0.8f, 0.3f, 0.25f, 1});
  ink.Outline(canvas, bottle);
}

}  // namespace

Canvas PaintPracticeBackdrop() {
  Canvas canvas(kWidth, kHeight);
  Paper paper(100, kWidth, kHeight);
  PaintWall(canvas, paper);
  PaintBunting(canvas);
  PaintClockAndTally(canvas);
  PaintScoreboard(canvas, paper);
  PaintPoster(canvas, paper, Font("DejaVu Sans", "Bold"));
  PaintBench(canvas);
  PaintBallMachine(canvas);
  keepout::Hold(canvas, keepout::Practice());
  return canvas;
}

}  // namespace assetgen
