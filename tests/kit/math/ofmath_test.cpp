/*
 * Checks the scalar helpers with tables of plain numbers: mapping between ranges, clamping,
 * interpolation, angle units and distances. Inexact results are compared with a tolerance of a few
 * units in the last place, while clamped values and signs must match exactly.
 */
#include "kit/math/ofmath.h"

#include <gtest/gtest.h>

namespace {

// Either range may run backwards: 2 in 0..10 is a fifth of the way, so 100..0 gives 80. Clamping
// must then order the output bounds itself: 12 maps to -20 and is held at 0.
TEST(OfMath, MapTable) {
  struct Case {
    float value, inMin, inMax, outMin, outMax;
    bool clamp;
    float expected;
  } cases[] = {
      {5, 0, 10, 0, 100, false, 50},
      {15, 0, 10, 0, 100, false, 150},
      {15, 0, 10, 0, 100, true, 100},
      {-5, 0, 10, 0, 100, true, 0},
      {2, 0, 10, 100, 0, false, 80},
      {12, 0, 10, 100, 0, true, 0},
      {-2, 0, 10, 100, 0, true, 100},
      {5, 10, 0, 0, 1, false, 0.5f},
      // Empty input range: the output minimum.
      {3, 4, 4, 7, 9, false, 7},
      {3, 4, 4, 7, 9, true, 7},
      // A slider: pointer x over a 200-pixel bar to a parameter range.
      {150, 100, 300, 0.5f, 2.5f, true, 1},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ofMap(c.value, c.inMin, c.inMax, c.outMin, c.outMax, c.clamp), c.expected)
        << c.value << " in [" << c.inMin << ", " << c.inMax << "] -> [" << c.outMin << ", "
        << c.outMax << "]" << (c.clamp ? " clamped" : "");
  }
}

TEST(OfMath, ClampLerpAndRange) {
  struct Case {
    float value, min, max, clamped;
    bool inRange;
  } cases[] = {
      {0.5f, 0, 1, 0.5f, true}, {-1, 0, 1, 0, false}, {2, 0, 1, 1, false},
      {0, 0, 1, 0, true},       {1, 0, 1, 1, true},   {-3, -5, -2, -3, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ofClamp(c.value, c.min, c.max), c.clamped) << c.value;
    EXPECT_EQ(ofInRange(c.value, c.min, c.max), c.inRange) << c.value;
  }
  // ofLerp runs on past its end, 2 + 2 * 1.5 = 5, while ofNormalize stops at 1.
  EXPECT_FLOAT_EQ(ofLerp(2, 4, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(ofLerp(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(ofNormalize(15, 10, 20), 0.5f);
  EXPECT_FLOAT_EQ(ofNormalize(25, 10, 20), 1);
}

TEST(OfMath, AnglesAndDistances) {
  EXPECT_FLOAT_EQ(ofRadToDeg(PI), 180);
  EXPECT_FLOAT_EQ(ofDegToRad(90), HALF_PI);
  EXPECT_DOUBLE_EQ(TWO_PI, 2 * PI);
  EXPECT_DOUBLE_EQ(DEG_TO_RAD * RAD_TO_DEG, 1);
  EXPECT_FLOAT_EQ(ofDist(1, 1, 4, 5), 5);
  EXPECT_FLOAT_EQ(ofDist(0, 0, 0, 2, 3, 6), 7);
  EXPECT_FLOAT_EQ(ofDistSquared(1, 1, 4, 5), 25);
  EXPECT_EQ(ofSign(-0.1f), -1);
  EXPECT_EQ(ofSign(0), 0);
}

}  // namespace
