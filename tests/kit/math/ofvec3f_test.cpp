/*
 * Checks ofVec3f's rotation about an axis, its products and its length. The rotation table runs
 * through both rotated and the in-place rotate, so the two cannot drift apart.
 */
#include "kit/math/ofvec3f.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectNear(const ofVec3f& actual, const ofVec3f& expected) {
  EXPECT_TRUE(actual.match(expected, 1e-5f)) << actual << " vs " << expected;
}

TEST(OfVec3f, RotatesRightHandedAboutAnyAxis) {
  // Sine and cosine of 30 degrees. Turning (0, 0, 1) about x gives y = -sin and z = cos; 120
  // degrees on (0, 0, -1) uses the same two values swapped.
  const float s30 = 0.5f, c30 = std::sqrt(3.f) / 2;
  struct Case {
    ofVec3f v;
    float degrees;
    ofVec3f axis;
    ofVec3f expected;
  } cases[] = {
      {{1, 0, 0}, 90, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, 90, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, 90, {0, 1, 0}, {1, 0, 0}},
      // The lit page: its normal turning about x.
      {{0, 0, 1}, 30, {1, 0, 0}, {0, -s30, c30}},
      {{0, 0, -1}, 120, {1, 0, 0}, {0, c30, s30}},
      // The axis length does not matter.
      {{1, 0, 0}, 90, {0, 0, 7}, {0, 1, 0}},
      {{1, 0, 0}, 120, {1, 1, 1}, {0, 1, 0}},
      {{2, 3, 4}, 0, {0, 1, 0}, {2, 3, 4}},
      {{1, 2, 3}, 77, {1, 2, 3}, {1, 2, 3}},
  };
  // A third of a turn about (1, 1, 1) carries x onto y, and a vector along the axis stays put.
  for (const Case& c : cases) {
    expectNear(c.v.rotated(c.degrees, c.axis), c.expected);
    ofVec3f inPlace = c.v;
    inPlace.rotate(c.degrees, c.axis);
    expectNear(inPlace, c.expected);
  }
}

TEST(OfVec3f, CrossDotAndLength) {
  ofVec3f x(1, 0, 0), y(0, 1, 0);
  // Swapping the factors of a cross product flips its sign.
  EXPECT_EQ(x.getCrossed(y), ofVec3f(0, 0, 1));
  EXPECT_EQ(y.getCrossed(x), ofVec3f(0, 0, -1));
  ofVec3f a(1, 2, 3), b(4, 5, 6);
  EXPECT_EQ(a.getCrossed(b), ofVec3f(-3, 6, -3));
  EXPECT_FLOAT_EQ(a.dot(b), 32);
  EXPECT_FLOAT_EQ(ofVec3f(2, 3, 6).length(), 7);
  EXPECT_NEAR(x.angle(y), 90, 1e-4);
  expectNear(ofVec3f(0, 0, -3).getNormalized(), {0, 0, -1});
  EXPECT_EQ(ofVec3f().getNormalized(), ofVec3f());
  EXPECT_EQ(ofVec3f(1, 2), ofVec3f(1, 2, 0));
  EXPECT_EQ(a * 2.f - b, ofVec3f(-2, -1, 0));
}

}  // namespace
