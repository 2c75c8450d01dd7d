/*
 * Checks tessellate by what its triangles cover, not by which triangles it picks. Square contours
 * of either direction go in under the non-zero or the even-odd rule, and the result is judged by
 * total area, one point that must be filled and one that must be empty.
 */
#include "kit/text/tessellate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Contour = std::vector<ofVec2f>;

Contour square(float x, float y, float size, bool clockwise) {
  Contour c = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
  if (clockwise) {
    // Swapping the second and fourth corners reverses the direction and keeps the starting corner.
    std::swap(c[1], c[3]);
  }
  return c;
}

float area(const std::vector<ofVec2f>& triangles) {
  float sum = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    ofVec2f a = triangles[i + 1] - triangles[i], b = triangles[i + 2] - triangles[i];
    // Absolute areas are added, so triangles that overlap count twice and push the sum above the
    // expected area.
    sum += std::fabs(a.x * b.y - a.y * b.x) / 2;
  }
  return sum;
}

bool covers(const std::vector<ofVec2f>& triangles, ofVec2f p) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    auto side = [&](ofVec2f a, ofVec2f b) {
      return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    float d1 = side(triangles[i], triangles[i + 1]);
    float d2 = side(triangles[i + 1], triangles[i + 2]);
    float d3 = side(triangles[i + 2], triangles[i]);
    // The point is inside when it lies on the same side of all three edges. Both signs are
    // accepted because triangles may wind either way, and a point on an edge counts as covered.
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
      return true;
    }
  }
  return false;
}

TEST(Tessellate, FillsByTheWindingRule) {
  struct Case {
    const char* name;
    std::vector<Contour> contours;
    bool evenOdd;
    float area;
    ofVec2f filled, empty;
  } cases[] = {
      {"square", {square(0, 0, 10, false)}, false, 100, {5, 5}, {11, 5}},
      {"clockwise square", {square(0, 0, 10, true)}, false, 100, {5, 5}, {-1, 5}},
      // A glyph's hole winds against its outer contour.
      {"frame", {square(0, 0, 10, true), square(3, 3, 4, false)}, false, 84, {1, 5}, {5, 5}},
      {"frame by parity",
       {square(0, 0, 10, true), square(3, 3, 4, true)},
       true,
       84,
       {1, 5},
       {5, 5}},
      // Two overlapping squares of the same direction: non-zero keeps the overlap filled.
      {"overlap", {square(0, 0, 10, false), square(5, 5, 10, false)}, false, 175, {7, 7}, {12, 2}},
      {"overlap by parity",
       {square(0, 0, 10, false), square(5, 5, 10, false)},
       true,
       150,
       {2, 2},
       {7, 7}},
  };
  // The frame's area is 100 - 16 = 84. The two squares share 25, so non-zero gives 200 - 25 = 175
  // and parity gives 200 - 50 = 150.
  for (const Case& c : cases) {
    std::vector<ofVec2f> triangles = tessellate(c.contours, c.evenOdd);
    ASSERT_EQ(triangles.size() % 3, 0u) << c.name;
    EXPECT_NEAR(area(triangles), c.area, 1e-3f) << c.name;
    EXPECT_TRUE(covers(triangles, c.filled)) << c.name;
    EXPECT_FALSE(covers(triangles, c.empty)) << c.name;
  }
}

TEST(Tessellate, DegenerateInputGivesNothing) {
  EXPECT_TRUE(tessellate({}, false).empty());
  // Two points enclose no area.
  EXPECT_TRUE(tessellate({{{0, 0}, {1, 1}}}, false).empty());
}

}  // namespace
