/*
 * Checks point tests, union and centre of ofRectangle, including sizes below zero.
 */
#include "kit/math/ofrectangle.h"

#include <gtest/gtest.h>

namespace {

// Points on an edge are inside. A negative size reaches back from the corner: {40, 60, -30, -40}
// covers x 10 to 40 and y 20 to 60.
TEST(OfRectangle, InsideCountsEdgesWhicheverWayRound) {
  struct Case {
    ofRectangle r;
    float x, y;
    bool inside;
  } cases[] = {
      {{10, 20, 30, 40}, 10, 20, true},     {{10, 20, 30, 40}, 40, 60, true},
      {{10, 20, 30, 40}, 25, 30, true},     {{10, 20, 30, 40}, 9.9f, 30, false},
      {{10, 20, 30, 40}, 25, 60.1f, false}, {{40, 60, -30, -40}, 25, 30, true},
      {{40, 60, -30, -40}, 41, 30, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.r.inside(c.x, c.y), c.inside) << c.r << " at " << c.x << ", " << c.y;
  }
}

TEST(OfRectangle, UnionHoldsBoth) {
  ofRectangle a(0, 0, 10, 10), b(5, -5, 20, 8);
  EXPECT_EQ(a.getUnion(b), ofRectangle(0, -5, 25, 15));
  EXPECT_EQ(a.getCenter(), ofVec3f(5, 5, 0));
}

}  // namespace
