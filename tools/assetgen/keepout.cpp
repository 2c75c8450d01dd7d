#include "tools/assetgen/keepout.h"

#include <algorithm>
#include <cmath>

namespace assetgen::keepout {
namespace {

// The game's screen (source/parameters/constants.cpp): window_width 1024 by window_height 640
// pixels over court_length 23.78 metres, the ground on the window's bottom edge, the net in the
// middle, the court's surface court_thickness 0.5 m up.
constexpr float kMetre = 1024 / 23.78f;
constexpr float kNetX = 512;
constexpr float kSurface = 640 - 0.5f * kMetre;
// A rally (rackets on the floor, the ball's flight from a low or high hit) stays within 4 m of
// the court's surface.
constexpr float kRallyHeight = 4 * kMetre;

float ScreenX(float metres) {
  return kNetX + metres * kMetre;
}
float ScreenY(float metres) {
  return 640 - metres * kMetre;
}

Zone Around(const char* what, float x0, float y0, float x1, float y1, Ink ink,
            Use use = Use::kText) {
  return {what,
          static_cast<int>(std::floor(x0)),
          static_cast<int>(std::floor(y0)),
          static_cast<int>(std::ceil(x1)),
          static_cast<int>(std::ceil(y1)),
          ink,
          use};
}

Zone CourtBand(Ink ink) {
  return Around("the court band", 0, kSurface - kRallyHeight, 1024, kSurface, ink, Use::kPlay);
}

// Bitmap text (kit/text/bitmapfont.h, ofbitmapstring.cpp): 8 x 13-pixel cells, 10 of them
// above the baseline, and the dialogue's box 4 pixels round them.
Zone BitmapLines(const char* what, float x, float y, int longest, int lines, Ink ink) {
  return Around(what, x - 4, y - 10 - 4, x + 8 * longest + 4, y + 13 * (lines - 1) + 3 + 4, ink);
}

// The ten opponents' dialogue (source/scenes/opponents/scene3controller.cpp): Ubuntu Mono at
// 16 points, 96 dots an inch, so 21.3-pixel type on half-em cells and lines 1.43 x 16 apart
// (kit/text/oftruetypefont.cpp).
Zone TypeLines(const char* what, float x, float y, int longest, int lines, Ink ink) {
  const float em = 16 * 96 / 72.0f;
  return Around(what, x - 4, y - 0.85f * em, x + 0.5f * em * longest + 4,
                y + 16 * 1.43f * (lines - 1) + 0.3f * em, ink);
}

// The practice's counter (source/scenes/practice/scene2view.cpp): nine cells of "1200/1200"
// at the widest in the 2-point font as shapes, 2.67 m to the em, from x = -9 m on the baseline
// half_court_height up; the court tilts it by up to 5 degrees about the ground's middle. Ubuntu
// Mono sets its cells half an em apart, DejaVu Sans Mono, which stands in for it where it is
// missing, 0.602 em: the zone holds the wider, and the slash's foot below the line.
Zone Counter() {
  const float em = 2 * 96 / 72.0f, baseline = 14.8625f / 2, cell = 0.602f * em;
  const float x0 = -9, x1 = -9 + 9 * cell, y0 = baseline - 0.2f * em, y1 = baseline + 0.8f * em;
  float left = 1024, right = 0, top = 640, bottom = 0;
  for (float degrees : {-5.0f, 0.0f, 5.0f}) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    for (float x : {x0, x1})
      for (float y : {y0, y1}) {
        const float sx = ScreenX(x * c - y * s), sy = ScreenY(x * s + y * c);
        left = std::min(left, sx);
        right = std::max(right, sx);
        top = std::min(top, sy);
        bottom = std::max(bottom, sy);
      }
  }
  constexpr float kMargin = 8;
  return Around("the ball counter", left - kMargin, top - kMargin, right + kMargin,
                bottom + kMargin, Ink::kRed);
}

double Linear(float c) {
  return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
float Encoded(double linear) {
  linear = std::clamp(linear, 0.0, 1.0);
  return static_cast<float>(linear <= 0.0031308 ? linear * 12.92
                                                : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

double InkLuminance(Ink ink) {
  switch (ink) {
    case Ink::kWhite:
      return 1;
    case Ink::kRed:
      return 0.2126;
    default:
      return 0;
  }
}

// Aims a little past the least contrast, so rounding to 8 bits cannot undo it.
constexpr double kAim = kLeastContrast * 1.02;
// The most rounding to 8 bits moves a mid tone's luminance.
constexpr double kRounding = 0.002;
// How far round a zone of mid tones its hold fades out, in pixels.
constexpr float kEasing = 16;

// The luminances a zone's ink leaves room for: lighter than the ink, or darker, whichever side
// has room for the contrast.
struct Bounds {
  double low = 0, high = 1;
};
Bounds Room(Ink ink) {
  if (ink == Ink::kBoxed)
    return {};
  const double luminance = InkLuminance(ink);
  const double lighter = kAim * (luminance + 0.05) - 0.05;
  if (lighter <= 1)
    return {lighter, 1};
  return {0, (luminance + 0.05) / kAim - 0.05};
}

bool Overlap(const Zone& a, const Zone& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

float Distance(const Zone& zone, int x, int y) {
  const float dx = static_cast<float>(std::max({zone.x0 - x, 0, x - (zone.x1 - 1)}));
  const float dy = static_cast<float>(std::max({zone.y0 - y, 0, y - (zone.y1 - 1)}));
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::vector<Zone> FirstMatch() {
  // The opening lines (source/scenes/firstmatch/scene1controller.cpp), typed on black before
  // the serve. The picture turns with the court: once it is upside down the player's ceiling
  // lies over the picture's bottom left, inside the court band, and the opponent's floor, where
  // the ball drops and the rally goes on, over its top right.
  return {BitmapLines("the left speaker", 128, 320, 31, 1, Ink::kBoxed),
          BitmapLines("the right speaker", 704, 320, 26, 1, Ink::kBoxed), CourtBand(Ink::kBlack),
          Around("the opponent's floor, turned", kNetX, 640 - kSurface, 1024,
                 640 - kSurface + kRallyHeight, Ink::kBlack, Use::kPlay)};
}

std::vector<Zone> Practice() {
  // White lines on no box (source/scenes/practice/scene2controller.cpp); the black balls pile
  // up and fly over a court that tilts by up to 5 degrees, its ends 45 pixels up or down.
  const float tilt = 512 * std::tan(5 * 3.14159265f / 180);
  return {BitmapLines("the player's line", 192, 200, 3, 1, Ink::kWhite),
          BitmapLines("the coach's lines", 704, 200, 32, 2, Ink::kWhite), Counter(),
          Around("the tilting court band", 0, kSurface - kRallyHeight - tilt, 1024, 640,
                 Ink::kBlack, Use::kPlay)};
}

std::vector<Zone> TreePeople() {
  // The story, typed on black boxes (source/scenes/treepeople/scene4controller.cpp).
  return {BitmapLines("the story's first lines", 512, 100, 23, 4, Ink::kBoxed),
          BitmapLines("the story's second lines", 512, 180, 21, 3, Ink::kBoxed),
          BitmapLines("the story's third lines", 512, 245, 20, 2, Ink::kBoxed),
          BitmapLines("the story's fourth line", 512, 295, 20, 1, Ink::kBoxed),
          BitmapLines("the story's last line", 512, 330, 8, 1, Ink::kBoxed),
          CourtBand(Ink::kBlack)};
}

std::vector<Zone> Card(int opponent) {
  // Every boast is typed in black at "right", the score's own in white; the late one comes
  // at "court" and stays on through the flap to the next card.
  std::vector<Zone> zones{
      TypeLines("the boast", 512, 50, 38, 2, opponent == 8 ? Ink::kWhite : Ink::kBlack),
      CourtBand(Ink::kWhite)};
  if (opponent == 5 || opponent == 6)
    zones.push_back(TypeLines("the late line", 768, 600, 19, 1, Ink::kBlack));
  // The scholar's "Bounce" and "Volley" are written in black where the ball meets the court
  // and the rackets: over the card's tile, its hold eased out before the dark surround at the
  // walls.
  if (opponent == 7) {
    Zone labels = CourtBand(Ink::kBlack);
    labels.what = "the trail's labels";
    labels.use = Use::kText;
    labels.x0 = 24 + static_cast<int>(kEasing);
    labels.x1 = 1000 - static_cast<int>(kEasing);
    zones.push_back(labels);
  }
  // The score's obstacle (kEightEdges, source/scenes/opponents/scene3controller.cpp), which
  // the served ball runs down, with a ball's width round it.
  if (opponent == 8) {
    float left = 1024, right = 0, top = 640, bottom = 0;
    for (const auto& edge : ObstacleEdges())
      for (Vec2 end : edge) {
        left = std::min(left, end.x);
        right = std::max(right, end.x);
        top = std::min(top, end.y);
        bottom = std::max(bottom, end.y);
      }
    zones.push_back(
        Around("the obstacle", left - 8, top - 8, right + 8, bottom + 8, Ink::kWhite, Use::kPlay));
  }
  return zones;
}

std::vector<std::array<Vec2, 2>> ObstacleEdges() {
  // kEightEdges of source/scenes/opponents/scene3controller.cpp, in metres.
  const float edges[4][4] = {{4.52842f, 10.845f, 3.97107f, 10.2412f},
                             {3.4834f, 10.3341f, 8.84783f, 5.92178f},
                             {9.26584f, 5.66633f, 9.26584f, 6.66633f},
                             {9.46773f, 6.01467f, 6.54879f, 2.71705f}};
  std::vector<std::array<Vec2, 2>> pixels;
  for (const auto& e : edges)
    pixels.push_back({Vec2{ScreenX(e[0]), ScreenY(e[1])}, Vec2{ScreenX(e[2]), ScreenY(e[3])}});
  return pixels;
}

double Luminance(const Colour& colour) {
  return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double Contrast(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

void Hold(Canvas& canvas, const std::vector<Zone>& zones) {
  std::vector<Bounds> rooms;
  for (const Zone& zone : zones)
    rooms.push_back(Room(zone.ink));
  // Where black words meet the white ball the ground is held to a narrow band of mid tones;
  // round such a zone its hold is eased in, so the place does not show as a patch.
  std::vector<bool> eased(zones.size(), false);
  for (std::size_t a = 0; a < zones.size(); ++a)
    for (std::size_t b = 0; b < zones.size(); ++b)
      if (Overlap(zones[a], zones[b]) && rooms[a].low > rooms[b].high)
        eased[a] = true;
  canvas.Regrade([&](int x, int y, const Colour& colour) {
    Bounds held;
    for (std::size_t i = 0; i < zones.size(); ++i) {
      const float distance = Distance(zones[i], x, y);
      const float weight = distance == 0 ? 1 : eased[i] ? 1 - distance / kEasing : 0;
      if (weight <= 0)
        continue;
      held.low = std::max(held.low, rooms[i].low * weight);
      held.high = std::min(held.high, 1 - (1 - rooms[i].high) * weight);
    }
    // The narrow band of mid tones both inks read against, less what rounding can take.
    double low = held.low, high = held.high;
    if (low > high) {
      low = kLeastContrast * 0.05 - 0.05 + kRounding;
      high = 1.05 / kLeastContrast - 0.05 - kRounding;
    }
    const double l = Luminance(colour);
    if (l >= low && l <= high)
      return colour;
    double r = Linear(colour.r), g = Linear(colour.g), b = Linear(colour.b);
    // Lighter by the same factor in every channel where that fits, so the hue stays; towards
    // white where it does not.
    if (l < low && l > 0 && std::max({r, g, b}) * low / l <= 1) {
      const double k = low / l;
      r *= k;
      g *= k;
      b *= k;
    } else if (l < low) {
      const double t = (low - l) / (1 - l);
      r += t * (1 - r);
      g += t * (1 - g);
      b += t * (1 - b);
    } else {
      const double k = high / l;
      r *= k;
      g *= k;
      b *= k;
    }
    return Colour{Encoded(r), Encoded(g), Encoded(b), 1};
  });
}

}  // namespace assetgen::keepout
