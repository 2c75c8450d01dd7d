/*
 * Checks ofVec2f's rotation, length and arithmetic, and its conversions to and from ofVec3f.
 * Methods that return a new vector are tried beside those that change their own, since both must
 * agree. Exact comparison is kept for results that floats can hold exactly.
 */
#include "kit/math/ofvec2f.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/math/ofvec3f.h"

namespace {

void expectNear(const ofVec2f& actual, const ofVec2f& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << actual;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << actual;
}

TEST(OfVec2f, RotatesCounterClockwiseInDegrees) {
  struct Case {
    ofVec2f v;
    float degrees;
    ofVec2f expected;
  } cases[] = {
      {{1, 0}, 90, {0, 1}},   {{1, 0}, -90, {0, -1}},
      {{0, 2}, 180, {0, -2}}, {{1, 0}, 45, {0.70710678f, 0.70710678f}},
      {{3, 4}, 360, {3, 4}},  {{1, 1}, 0, {1, 1}},
  };
  for (const Case& c : cases) {
    expectNear(c.v.getRotated(c.degrees), c.expected);
    // getRotated and rotated are two names that must give the same answer.
    expectNear(c.v.rotated(c.degrees), c.expected);
    ofVec2f inPlace = c.v;
    inPlace.rotate(c.degrees);
    expectNear(inPlace, c.expected);
  }
}

TEST(OfVec2f, NormalizeKeepsDirectionAndLeavesZeroAlone) {
  expectNear(ofVec2f(3, 4).getNormalized(), {0.6f, 0.8f});
  expectNear(ofVec2f(1, 1.5f).normalized(), {0.5547002f, 0.8320503f});
  // A zero vector has no direction, and dividing by its length would give NaN, so it must come
  // back as zero.
  EXPECT_EQ(ofVec2f(0, 0).getNormalized(), ofVec2f(0, 0));
  ofVec2f v(0, -5);
  v.normalize();
  EXPECT_EQ(v, ofVec2f(0, -1));
}

TEST(OfVec2f, MeasuresAndCombines) {
  ofVec2f a(3, 4), b(-1, 2);
  EXPECT_FLOAT_EQ(a.length(), 5);
  EXPECT_FLOAT_EQ(a.lengthSquared(), 25);
  EXPECT_FLOAT_EQ(a.distance(b), std::sqrt(20.f));
  EXPECT_FLOAT_EQ(a.dot(b), 5);
  EXPECT_EQ(a + b, ofVec2f(2, 6));
  EXPECT_EQ(a - b, ofVec2f(4, 2));
  EXPECT_EQ(a * 2.f, ofVec2f(6, 8));
  EXPECT_EQ(a / 2.f, ofVec2f(1.5f, 2));
  EXPECT_EQ(a * b, ofVec2f(-3, 8));
  EXPECT_EQ(-a, ofVec2f(-3, -4));
  ofVec2f c = a;
  c += b;
  c *= 0.5f;
  EXPECT_EQ(c, ofVec2f(1, 3));
  // The angle is signed: positive counter-clockwise from this vector to the other, negative
  // clockwise.
  EXPECT_NEAR(ofVec2f(1, 0).angle(ofVec2f(0, 1)), 90, 1e-4);
  EXPECT_NEAR(ofVec2f(1, 0).angle(ofVec2f(0, -1)), -90, 1e-4);
  // getLimited only shortens, so length 1 stays under a limit of 2, while getScaled sets the
  // length whatever it was.
  expectNear(ofVec2f(10, 0).getLimited(2), {2, 0});
  expectNear(ofVec2f(1, 0).getLimited(2), {1, 0});
  expectNear(ofVec2f(0, 3).getScaled(2), {0, 2});
  expectNear(ofVec2f(0, 0).getInterpolated(ofVec2f(4, 8), 0.25f), {1, 2});
}

TEST(OfVec2f, ConvertsToAndFromThreeComponents) {
  ofVec3f p = ofVec2f(1, 2);
  EXPECT_EQ(p, ofVec3f(1, 2, 0));
  // Going down to two components drops z.
  ofVec2f flat = ofVec3f(5, 6, 7);
  EXPECT_EQ(flat, ofVec2f(5, 6));
}

}  // namespace
