// The painting library's rasteriser: coverage must add up to the exact area of a shape, so
// edges are anti-aliased without gaps, seams or overdraw.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/path.h"
#include "tools/assetgen/rasterizer.h"

namespace {

using assetgen::Mask;
using assetgen::Path;
using assetgen::Rasterizer;
using assetgen::Vec2;

constexpr int kWidth = 64, kHeight = 48;

// Adds up coverage as fractions of a pixel, so a half-covered one counts 0.5. The sum is a double
// to keep rounding over thousands of additions small beside tolerances of 1e-3.
double Area(const Mask& mask) {
  double sum = 0;
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x)
      sum += mask.Local(x, y);
  return sum;
}

// Checked beside the area because too much coverage in one pixel could cancel too little in
// another. The slack above 1 is for float rounding.
bool InUnitRange(const Mask& mask) {
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x)
      if (mask.Local(x, y) < 0 || mask.Local(x, y) > 1.0001f)
        return false;
  return true;
}

// The turn is in radians and about the square's own centre, so the area stays side * side.
Path Square(Vec2 centre, float side, float turn) {
  Path square = Path::Rectangle(centre - Vec2{side / 2, side / 2}, {side, side});
  return square.Rotated(centre, turn);
}

TEST(Rasterizer, FillCoversExactlyTheAreaInsideThePicture) {
  Path ring = Path::Rectangle({10, 10}, {20, 20});
  // The hole runs the other way round.
  ring.AddContour({{15, 15}, {15, 25}, {25, 25}, {25, 15}});
  // The squares share x 15 to 20, so their union is 15 * 10 = 150; counting the overlap twice
  // would give 200.
  Path overlapping = Path::Rectangle({10, 10}, {10, 10});
  overlapping.AddContour(Path::Rectangle({15, 10}, {10, 10}).Contours()[0]);
  struct Case {
    std::string name;
    Path shape;
    double area;
    double tolerance;
  };
  // Clipped shapes count only what lies in the 64 x 48 picture: the one at the right and bottom
  // keeps 64 - 50 = 14 by 48 - 40 = 8. The leaning triangle of 800 loses a 20 x 20 corner
  // triangle, 200, left of x = 0.
  const Case cases[] = {
      {"pixel-aligned rectangle", Path::Rectangle({10, 10}, {20, 30}), 600, 1e-3},
      {"rectangle on fractional edges", Path::Rectangle({10.25f, 5.5f}, {7.5f, 3.25f}), 24.375,
       1e-3},
      {"square turned by 30 degrees", Square({30, 24}, 20, 0.5235988f), 400, 1e-2},
      {"disc", Path::Ellipse({30, 24}, 15, 15), 3.14159265 * 225, 0.01 * 707},
      {"thin sliver", Path::Polygon({{5, 5}, {60, 6}, {60, 6.5f}}), 0.5 * 55 * 0.5, 1e-2},
      {"clipped at the left and top", Path::Rectangle({-10, -5}, {30, 20}), 20 * 15, 1e-3},
      {"clipped at the right and bottom", Path::Rectangle({50, 40}, {30, 20}), 14 * 8, 1e-3},
      {"leaning across the left edge", Path::Polygon({{-20, 0}, {20, 0}, {20, 40}}), 800 - 200,
       1e-2},
      {"square with a hole", ring, 400 - 100, 1e-3},
      {"two squares overlapping", overlapping, 150, 1e-3},
      {"wholly outside", Path::Rectangle({100, 100}, {10, 10}), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mask mask = Rasterizer::Fill(c.shape, kWidth, kHeight);
    EXPECT_NEAR(Area(mask), c.area, c.tolerance);
    EXPECT_TRUE(InUnitRange(mask));
  }
}

TEST(Rasterizer, StrokeIsARoundCappedBandOfItsWidth) {
  struct Case {
    std::string name;
    std::vector<Vec2> points;
    std::vector<float> radii;
    double area;
  };
  const double pi = 3.14159265;
  // Radii are half widths, one for each point. The straight band is 40 * 4 plus two half discs of
  // radius 2, about 172.6; folding it back must add nothing, and a single point gives a whole
  // disc.
  const Case cases[] = {
      {"straight band", {{10, 20}, {50, 20}}, {2, 2}, 40 * 4 + pi * 4},
      {"band folded back on itself", {{10, 20}, {50, 20}, {10, 20}}, {2, 2, 2}, 40 * 4 + pi * 4},
      {"dot", {{30, 30}}, {5}, pi * 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mask mask = Rasterizer::Stroke(c.points, c.radii, kWidth, kHeight);
    // The tolerance is relative, 3% of the area: about 5.2 for the bands and 2.4 for the dot.
    EXPECT_NEAR(Area(mask), c.area, 0.03 * c.area);
    EXPECT_TRUE(InUnitRange(mask));
  }
}

}  // namespace
