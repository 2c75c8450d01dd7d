/*
 * Paints one of ten small pictures straight onto a card's canvas. PaintOpponentMotif builds a
 * single Pens, which holds the canvas, the brushes, the tones and the placement, and hands it to
 * the motif function chosen by opponent number. The motifs give their coordinates in units about a
 * centre, with y growing downward, and Pens turns these into canvas pixels. Later strokes cover
 * earlier ones, so the order of calls inside a motif is its depth order, from back to front. Seeds
 * are constants or come from the opponent number.
 */
#include "tools/assetgen/pictures/opponentmotif.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/brush.h"
#include "tools/assetgen/keepout.h"
#include "tools/assetgen/pictures/palette.h"
#include "tools/assetgen/pictures/sketch.h"
#include "tools/assetgen/random.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

// What every motif draws with: paper-coloured line work and fills, ink outlines, and a
// shadow tone of the card's face.
struct Pens {
  // Held by reference, so the canvas must outlive the Pens.
  Canvas& canvas;
  Colour light, dark, shadow;
  // Their widths are plain canvas pixels and do not pass through scale: a motif drawn smaller
  // keeps the same line weight.
  Brush light_pen, dark_pen, fine_pen;

  Vec2 centre;
  float scale;

  // In the initialiser list the names in brackets are the parameters, not the members they hide.
  // The three pens take seed, seed + 1 and seed + 2 so that their wobble is not shared.
  Pens(Canvas& canvas, Vec2 centre, float scale, bool inverted, std::uint32_t seed)
      : canvas(canvas),
        light(palette::kPaper),
        dark(palette::kInk),
        shadow(inverted ? palette::kInk.Scaled(0.6f) : palette::kOpponents.Scaled(0.62f)),
        light_pen({palette::kPaper, 4.5f, 1.0f, 60, 0.35f, 0.3f}, seed),
        dark_pen({palette::kInk, 3.6f, 0.8f, 60, 0.4f, 0.3f}, seed + 1),
        fine_pen({palette::kPaper.WithAlpha(0.85f), 2.0f, 0.5f, 40, 0.4f, 0.3f}, seed + 2),
        centre(centre),
        scale(scale) {}

  // Motifs are drawn on a grid about their centre, then scaled to the card.
  Vec2 P(float x, float y) const { return centre + Vec2{x, y} * scale; }
  // An offset or a size: unlike P it leaves the centre out, so adding it to a point from P does
  // not count the centre twice.
  Vec2 V(float x, float y) const { return Vec2{x, y} * scale; }
  float S(float length) const { return length * scale; }

  // A filled shape with an ink outline and a soft shadow dropped down and right.
  void Shape(const Path& path, const Colour& fill) {
    // Filled first, so the shape hides all of it but a rim at the lower right. The offset goes
    // through V and shrinks with the card.
    sketch::Fill(canvas, path.Transformed(V(7, 7), 1), shadow.WithAlpha(0.7f));
    sketch::Fill(canvas, path, fill);
    dark_pen.Outline(canvas, path);
  }
  // Two barbs of 18 units run back from the tip, each half a radian to one side. The direction is
  // normalised, so callers can pass the plain difference of two points on their line.
  void Arrowhead(Vec2 tip, Vec2 direction, Brush& pen) {
    Vec2 back = direction.Normalized() * S(-18);
    pen.Line(canvas, tip, tip + back.Rotated(0.5f));
    pen.Line(canvas, tip, tip + back.Rotated(-0.5f));
  }
};

void Gravity(Pens& pens) {
  // The figure floats up, away from its own shadow on the ground.
  sketch::Fill(pens.canvas, Path::Ellipse(pens.P(0, 138), pens.S(44), pens.S(8)), pens.shadow);
  pens.light_pen.Line(pens.canvas, pens.P(-160, 150), pens.P(160, 148));
  pens.Shape(Path::Ellipse(pens.P(0, -78), pens.S(50), pens.S(50)), pens.light);
  for (float dx : {-56.0f, 0.0f, 56.0f}) {
    // Nine points climb from y 112 to y 0 in steps of 14. Using dx as the phase of the sine gives
    // each of the three lines its own wobble.
    std::vector<Vec2> lift;
    for (int i = 0; i <= 8; ++i)
      lift.push_back(pens.P(dx + std::sin(i * 1.3f + dx) * 6, 112.0f - i * 14.0f));
    pens.light_pen.Draw(pens.canvas, lift);
    // Measured over the last two steps, from point 6 to point 8, so the head follows the general
    // run of the line.
    pens.Arrowhead(lift.back(), lift.back() - lift[6], pens.light_pen);
  }
  // Negative angles point up. The short rays run from 64 to 80 units out, clear of the head's
  // radius of 50.
  for (float a : {-2.6f, -2.1f, -1.05f, -0.55f}) {
    Vec2 d{std::cos(a), std::sin(a)};
    pens.fine_pen.Line(pens.canvas, pens.P(0, -78) + d * pens.S(64),
                       pens.P(0, -78) + d * pens.S(80));
  }
}

void Time(Pens& pens) {
  // An hourglass running very slowly.
  auto bulb = [&](float sign) {
    // One outline serves both halves: sign -1 puts the wide end at the top and 1 at the bottom.
    // They meet at y 0 in a neck 14 units wide.
    Path glass;
    glass.MoveTo(pens.P(-62, sign * 118));
    glass.CubicTo(pens.P(-64, sign * 50), pens.P(-10, sign * 22), pens.P(-7, 0));
    glass.LineTo(pens.P(7, 0));
    glass.CubicTo(pens.P(10, sign * 22), pens.P(64, sign * 50), pens.P(62, sign * 118));
    return glass;
  };
  Path top = bulb(-1), bottom = bulb(1);
  sketch::Fill(pens.canvas, top, pens.light.WithAlpha(0.22f));
  sketch::Fill(pens.canvas, bottom, pens.light.WithAlpha(0.22f));
  // The heap is an ellipse cut to the bulb, so it cannot spill through the glass. Its crest is at
  // y 84 (130 - 46), and the falling thread below ends at 86 to meet it.
  Mask lower_sand =
      sketch::Cover(pens.canvas, Path::Ellipse(pens.P(0, 130), pens.S(62), pens.S(46)))
          .Intersected(sketch::Cover(pens.canvas, bottom));
  pens.canvas.Paint(lower_sand, Colour{0.93f, 0.82f, 0.6f, 1});
  // A plain rectangle from y -66 to 0 gives the sand a level top; the cut with the bulb gives it
  // its sides.
  Mask upper_sand = sketch::Cover(pens.canvas, Path::Rectangle(pens.P(-70, -66), pens.V(140, 66)))
                        .Intersected(sketch::Cover(pens.canvas, top));
  pens.canvas.Paint(upper_sand, Colour{0.93f, 0.82f, 0.6f, 1});
  pens.fine_pen.Line(pens.canvas, pens.P(0, 2), pens.P(0, 86));
  // The outlines come after the sand, which would otherwise paint over their inner edge.
  pens.dark_pen.Outline(pens.canvas, top);
  pens.dark_pen.Outline(pens.canvas, bottom);
  for (float y : {-132.0f, 118.0f})
    pens.Shape(Path::Rectangle(pens.P(-86, y), pens.V(172, 16)), pens.light);
  for (float x : {-78.0f, 78.0f})
    pens.dark_pen.Line(pens.canvas, pens.P(x, -116), pens.P(x, 118));
  pens.fine_pen.Draw(pens.canvas, {pens.P(-44, -104), pens.P(-48, -70), pens.P(-30, -40)});
}

// A racquet lying along `direction` from its grip end.
void Racquet(Pens& pens, Vec2 grip, float angle, float length) {
  // Angle 0 points straight up and a positive angle leans to the right.
  Vec2 d{std::sin(angle), -std::cos(angle)};
  Vec2 head = grip + d * pens.S(length);
  Path frame = Path::Ellipse({0, 0}, pens.S(30), pens.S(42));
  // Turned while still about the origin and only then moved: the other way round, the turn would
  // swing the head away from the end of the shaft.
  Path placed = frame.Rotated({0, 0}, angle).Transformed(head, 1);
  Mask strings = sketch::Cover(pens.canvas, placed);
  sketch::Fill(pens.canvas, placed.Transformed(pens.V(6, 6), 1), pens.shadow.WithAlpha(0.7f));
  pens.canvas.Paint(strings, pens.shadow.Scaled(0.8f).WithAlpha(0.5f));
  pens.fine_pen.Hatch(pens.canvas, strings, angle, 8);
  pens.fine_pen.Hatch(pens.canvas, strings, angle + kPi / 2, 8);
  pens.light_pen.Outline(pens.canvas, placed);
  // dark_pen is shared, so its width must go back to the 3.6 set in Pens, or later outlines would
  // come out as thick as the shaft.
  pens.dark_pen.Styled().width = 9;
  // The shaft stops 44 units from the head's centre, just outside the frame's long radius of 42,
  // and so does not cross the strings.
  pens.dark_pen.Line(pens.canvas, grip, head - d * pens.S(44));
  pens.dark_pen.Styled().width = 3.6f;
}

void Racquets(Pens& pens) {
  Vec2 grip = pens.P(0, 150);
  // All five share one grip and fan out half a radian apart, the later ones lying over the
  // earlier.
  for (float angle : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
    Racquet(pens, grip, angle, 190);
}

void Cards(Pens& pens) {
  // Three players round a table that never returns the ball; their cards fly.
  for (float dx : {-78.0f, 0.0f, 78.0f})
    pens.Shape(Path::Ellipse(pens.P(dx, -6), pens.S(27), pens.S(27)), pens.light);
  // The foot's point at y 52 is covered by the table top, which reaches down to 54.
  Path foot = Path::Polygon({pens.P(-70, 150), pens.P(0, 52), pens.P(70, 150)});
  pens.Shape(foot, pens.dark);
  Path top = Path::Polygon({pens.P(-150, 30), pens.P(150, 30), pens.P(166, 54), pens.P(-166, 54)});
  pens.Shape(top, pens.dark);
  pens.fine_pen.Line(pens.canvas, pens.P(-146, 36), pens.P(146, 36));
  Random random(520);
  for (int i = 0; i < 6; ++i) {
    // Each card has its own slot 60 units wide, from -150 to 150, and strays at most 10 from it,
    // so the cards stay spread out however the numbers fall.
    float x = -150 + i * 60.0f + random.Range(-10, 10), y = random.Range(-122, -64);
    Vec2 at = pens.P(x, y);
    // Built around the origin so that it turns about its own middle, where the pip is then drawn.
    Path card = Path::Rectangle(pens.V(-15, -21), pens.V(30, 42))
                    .Rotated({0, 0}, random.Range(-0.7f, 0.7f))
                    .Transformed(at, 1);
    pens.Shape(card, pens.light);
    sketch::Disc(pens.canvas, at, pens.S(5), i % 2 ? palette::kOpponents : palette::kInk);
  }
}

void Glass(Pens& pens) {
  Path pane = Path::Rectangle(pens.P(-74, -146), pens.V(148, 262));
  sketch::Fill(pens.canvas, pane.Transformed({7, 7}, 1), pens.shadow.WithAlpha(0.5f));
  sketch::Fill(pens.canvas, pane, pens.light.WithAlpha(0.3f));
  pens.light_pen.Outline(pens.canvas, pane);
  pens.fine_pen.Line(pens.canvas, pens.P(-52, -80), pens.P(-10, -128));
  pens.fine_pen.Line(pens.canvas, pens.P(-54, -50), pens.P(6, -120));
  // The third hit: cracks run out from where it struck.
  Vec2 strike = pens.P(18, -6);
  Random random(530);
  Brush crack({palette::kInk, 2.2f, 0.4f, 20, 0.5f, 0.3f}, 531);
  for (int i = 0; i < 8; ++i) {
    // The cracks start 45 degrees apart. The jitter of 0.25 radians is less than half that gap
    // (0.39), so no two headings change places.
    float a = i * kPi / 4 + random.Range(-0.25f, 0.25f);
    std::vector<Vec2> line{strike};
    for (int step = 1; step <= 4; ++step) {
      // Drawn into named values first: as two arguments of one call their order would be
      // unspecified, and the crack could differ from one build to another.
      float dx = random.Signed(), dy = random.Signed();
      line.push_back(line.back() + Vec2{std::cos(a), std::sin(a)} * pens.S(24) +
                     pens.V(dx, dy) * 6);
    }
    crack.Draw(pens.canvas, line);
  }
  // A ring near the first bend of the cracks, which comes about 24 units out.
  crack.Draw(pens.canvas, sketch::Arc(strike, pens.S(26), pens.S(24), 0, 2 * kPi, 20));
  // Shards already lie beside the pane, clear of the card's word.
  for (int i = 0; i < 5; ++i) {
    // The shards step to the right by 16 and alternate between two rows, near y 70 and y 104.
    float x = 88 + i * 16.0f + random.Range(-3, 3), y = 70 + (i % 2) * 34 + random.Range(-4, 4);
    Vec2 at = pens.P(x, y);
    // One turn serves both corners, so the shard rotates without changing shape.
    float turn = random.Range(0, kPi);
    std::vector<Vec2> shard{at, at + pens.V(18, 4).Rotated(turn), at + pens.V(6, 14).Rotated(turn)};
    pens.Shape(Path::Polygon(shard), pens.light.WithAlpha(0.8f));
  }
}

void Late(Pens& pens) {
  // A snail, never on time.
  Path body;
  body.MoveTo(pens.P(-150, 124));
  body.CubicTo(pens.P(-160, 90), pens.P(-140, 48), pens.P(-110, 56));
  body.CubicTo(pens.P(-90, 62), pens.P(-86, 96), pens.P(-60, 104));
  body.LineTo(pens.P(150, 110));
  body.CubicTo(pens.P(162, 118), pens.P(156, 128), pens.P(140, 128));
  body.LineTo(pens.P(-150, 128));
  pens.Shape(body, pens.light);
  Vec2 shell = pens.P(34, 14);
  // Drawn after the body so that it sits on the snail's back.
  pens.Shape(Path::Ellipse(shell, pens.S(92), pens.S(88)),
             Colour::Mix(palette::kPaper, palette::kOpponents, 0.25f));
  std::vector<Vec2> spiral;
  for (int i = 0; i <= 120; ++i) {
    float t = i / 120.0f;
    // 5.2 pi is 2.6 turns, while the radius grows evenly from 8 to 80 units and so stays inside
    // the shell's 92 by 88. Halfway, at t 0.5, it has made 1.3 turns and is 44 out.
    float a = t * 5.2f * kPi;
    spiral.push_back(shell + pens.V(std::cos(a), std::sin(a)) * (8 + 72 * t));
  }
  pens.dark_pen.Draw(pens.canvas, spiral);
  for (float dx : {-10.0f, 10.0f}) {
    // The stalks spread upward: their feet are at x -126 and -106, their tips at -140 and -96.
    Vec2 tip = pens.P(-118 + dx * 2.2f, 4 - std::fabs(dx));
    pens.dark_pen.Line(pens.canvas, pens.P(-116 + dx, 58), tip);
    sketch::Disc(pens.canvas, tip, pens.S(6), palette::kInk);
  }
  sketch::Disc(pens.canvas, pens.P(-130, 84), pens.S(4), palette::kInk);
  // Its "..." in ink: a light dot there would pass for the ball.
  for (int i = 0; i < 3; ++i)
    sketch::Disc(pens.canvas, pens.P(-60.0f + i * 22, -110), pens.S(6), palette::kInk);
  for (int i = 0; i < 5; ++i)
    pens.fine_pen.Line(pens.canvas, pens.P(160.0f + i * 4, 136), pens.P(172.0f + i * 4, 136));
}

void Blank(Pens& pens) {
  Path frame = Path::Rectangle(pens.P(-150, -96), pens.V(300, 214));
  // Inset 18 units from the frame on every side.
  Path slate = Path::Rectangle(pens.P(-132, -78), pens.V(264, 178));
  pens.Shape(frame, Colour{0.82f, 0.66f, 0.46f, 1});
  // Lighter than plain ink, so the ink outline still shows against it.
  sketch::Fill(pens.canvas, slate, palette::kInk.Scaled(1.3f));
  pens.dark_pen.Outline(pens.canvas, slate);
  Brush smudge({pens.light.WithAlpha(0.1f), 14, 3, 60, 0.5f, 0.4f}, 540);
  smudge.Draw(pens.canvas, {pens.P(-90, 40), pens.P(-20, 10), pens.P(40, 46), pens.P(96, 12)});
  // The chalk rests on the frame's lower rail, between y 100 and 118.
  sketch::Fill(pens.canvas, Path::Rectangle(pens.P(40, 104), pens.V(46, 10)), pens.light);
  // Whatever it is sent, it sends back the way it came.
  std::vector<Vec2> turn =
      sketch::Arc(pens.P(0, -112), pens.S(110), pens.S(52), -0.15f, -kPi + 0.25f, 30);
  pens.light_pen.Draw(pens.canvas, turn);
  // The third point from the end gives the curve's heading where it stops, at the left.
  pens.Arrowhead(turn.back(), turn.back() - turn[turn.size() - 3], pens.light_pen);
}

void Study(Pens& pens) {
  for (float side : {-1.0f, 1.0f}) {
    // One page, mirrored by side about the spine at x 0.
    Path page;
    page.MoveTo(pens.P(0, 30));
    page.QuadTo(pens.P(side * 80, 8), pens.P(side * 160, 26));
    page.LineTo(pens.P(side * 160, 140));
    page.QuadTo(pens.P(side * 80, 122), pens.P(0, 146));
    pens.Shape(page, pens.light);
    // Seeds 549 and 551, so the two pages do not carry identical strokes.
    Brush text({palette::kInk.WithAlpha(0.5f), 1.6f, 0.5f, 30, 0.5f}, 550 + static_cast<int>(side));
    for (int line = 0; line < 5; ++line) {
      float y = 48.0f + line * 18;
      text.Line(pens.canvas, pens.P(side * 22, y + 4), pens.P(side * 140, y - 4));
    }
  }
  // Spectacles left open on the book.
  for (float dx : {-34.0f, 34.0f})
    pens.dark_pen.Outline(pens.canvas, Path::Ellipse(pens.P(dx, 96), pens.S(24), pens.S(20)));
  // The lenses' inner edges are at x -10 and 10 (34 - 24), which is the gap this arc of radius 10
  // bridges.
  pens.dark_pen.Draw(pens.canvas, sketch::Arc(pens.P(0, 96), pens.S(10), pens.S(8), kPi + 0.4f,
                                              2 * kPi - 0.4f, 8));
  // The ball's path overhead, dashed, each landing ticked off. The game writes its own
  // "Bounce" and "Volley" over the card, so the card writes none.
  std::vector<Vec2> flight;
  for (int i = 0; i <= 36; ++i) {
    float t = i / 36.0f;
    // The absolute sine makes two hops over the whole width. It is zero at t 0, 0.5 and 1, so the
    // landings fall at x -170, 0 and 170, where the ticks below are drawn.
    flight.push_back(pens.P(-170 + 340 * t, -30 - std::fabs(std::sin(t * 2 * kPi)) * 110));
  }
  // Stepping by two draws every other segment, which makes the dashes: 18 of the 36.
  for (std::size_t i = 0; i + 1 < flight.size(); i += 2)
    pens.fine_pen.Line(pens.canvas, flight[i], flight[i + 1]);
  for (float x : {-170.0f, 0.0f, 170.0f})
    pens.fine_pen.Line(pens.canvas, pens.P(x - 10, -18), pens.P(x + 10, -18));
}

void Score(Pens& pens, const Font& font) {
  // The obstacle the served ball runs down, where the ball meets it, in the vermilion the
  // score is written in: a figure eight's strokes.
  Brush shadow({pens.shadow.WithAlpha(0.8f), 8, 1.0f, 40, 0.5f, 0.2f}, 564);
  Brush stroke({palette::kOpponents, 7, 1.0f, 40, 0.5f, 0.2f}, 565);
  // The edges are used as they come, without P: centre and scale do not move them, unlike the rest
  // of the motif.
  for (const auto& edge : keepout::ObstacleEdges()) {
    shadow.Line(pens.canvas, edge[0] + pens.V(6, 6), edge[1] + pens.V(6, 6));
    stroke.Line(pens.canvas, edge[0], edge[1]);
  }
  Brush tally({palette::kOpponents, 5, 1.2f, 40, 0.5f, 0.3f}, 560);
  for (int group = 0; group < 2; ++group) {
    float x = -206.0f + group * 84;
    for (int mark = 0; mark < 4; ++mark)
      tally.Line(pens.canvas, pens.P(x + mark * 14, 20), pens.P(x + mark * 14 + 2, 84));
    // The slash overshoots the four uprights, which span 44 units from x, by 8 at each side.
    tally.Line(pens.canvas, pens.P(x - 8, 70), pens.P(x + 52, 32));
  }
  // Without a font only the written score is left out. It has to stay last, since everything after
  // this return is skipped.
  if (!font.IsLoaded())
    return;
  sketch::Fill(pens.canvas, font.Outline("15  30  40", pens.P(-200, -110), pens.S(26)),
               palette::kOpponents);
}

void You(Pens& pens) {
  // A hand mirror: the player's white figure outside, its black double inside.
  Vec2 glass = pens.P(58, -20);
  Path handle = Path::Polygon({glass + pens.V(-16, 92), glass + pens.V(16, 92),
                               glass + pens.V(26, 178), glass + pens.V(-26, 178)});
  // Turned about the glass's centre, so it stays joined to the rim, which is drawn next and covers
  // its upper end.
  pens.Shape(handle.Rotated(glass, 0.35f), Colour{0.82f, 0.66f, 0.46f, 1});
  pens.Shape(Path::Ellipse(glass, pens.S(90), pens.S(112)), Colour{0.82f, 0.66f, 0.46f, 1});
  Path mirror = Path::Ellipse(glass, pens.S(74), pens.S(96));
  sketch::Fill(pens.canvas, mirror, Colour::Mix(palette::kPaper, palette::kFirstMatch, 0.35f));
  pens.dark_pen.Outline(pens.canvas, mirror);
  pens.fine_pen.Line(pens.canvas, glass + pens.V(-46, -40), glass + pens.V(-10, -78));
  // The same radius of 34 as the white figure and the same height: -20 + 28 is y 8.
  sketch::Disc(pens.canvas, glass + pens.V(6, 28), pens.S(34), palette::kInk);
  pens.Shape(Path::Ellipse(pens.P(-142, 8), pens.S(34), pens.S(34)), pens.light);
  std::vector<Vec2> left = sketch::Arc(pens.P(-142, 8), pens.S(56), pens.S(56), -2.2f, -0.9f, 12);
  // Swapped ends and a quarter turn make this arc run the opposite way round from the left one.
  std::vector<Vec2> right = sketch::Arc(glass + pens.V(6, 28), pens.S(56), pens.S(56),
                                        -0.9f - kPi / 2, -2.2f - kPi / 2, 12);
  pens.light_pen.Draw(pens.canvas, left);
  // Index 9 relies on the 12 steps asked of Arc; with fewer steps it must come down too.
  pens.Arrowhead(left.back(), left.back() - left[9], pens.light_pen);
  pens.dark_pen.Draw(pens.canvas, right);
  pens.Arrowhead(right.back(), right.back() - right[9], pens.dark_pen);
}

}  // namespace

void PaintOpponentMotif(Canvas& canvas, int opponent, Vec2 centre, float scale, bool inverted,
                        const Font& font) {
  // Opponent 3, for example, gets seeds 530, 531 and 532 for its three pens.
  Pens pens(canvas, centre, scale, inverted, 500 + 10 * static_cast<std::uint32_t>(opponent));
  switch (opponent) {
    case 0:
      Gravity(pens);
      break;
    case 1:
      Time(pens);
      break;
    case 2:
      Racquets(pens);
      break;
    case 3:
      Cards(pens);
      break;
    case 4:
      Glass(pens);
      break;
    case 5:
      Late(pens);
      break;
    case 6:
      Blank(pens);
      break;
    case 7:
      Study(pens);
      break;
    case 8:
      Score(pens, font);
      break;
    // Takes 9 and also any number outside the range, so some motif is always drawn.
    default:
      You(pens);
      break;
  }
}

}  // namespace assetgen
