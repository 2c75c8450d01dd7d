/*
 * Checks the small vector helpers: conversion to Box2D and back, interpolation and scaling by a
 * float on the left.
 */
#include "utilities/utilities.h"

#include <gtest/gtest.h>

namespace {

TEST(UtilitiesTest, VectorsConvertComponentForComponent) {
  const ofVec2f vectors[] = {{0, 0}, {1.5f, -2.25f}, {-1e6f, 3e-7f}};
  for (const ofVec2f& vector : vectors) {
    b2Vec2 box2d = Box2dVector(vector);
    EXPECT_EQ(box2d.x, vector.x);
    EXPECT_EQ(box2d.y, vector.y);
    // Exact equality holds because the components are copied as floats, without arithmetic.
    EXPECT_EQ(OpenFrameworksVector(box2d), vector);
  }
}

TEST(UtilitiesTest, LerpClampsItsFraction) {
  const ofVec2f a(2, -4), b(6, 8);
  // At 0.25 the result is 2 + 0.25 * 4 = 3 and -4 + 0.25 * 12 = -1.
  struct Case {
    float t;
    ofVec2f expected;
  } cases[] = {
      {-1, a}, {0, a}, {0.25f, {3, -1}}, {0.5f, {4, 2}}, {1, b}, {3, b},
  };
  for (const Case& test : cases) {
    EXPECT_TRUE(Lerp(a, b, test.t).match(test.expected, 1e-6f)) << test.t;
  }
}

TEST(UtilitiesTest, FloatTimesVectorScalesBothComponents) {
  EXPECT_EQ(2.5f * ofVec2f(2, -4), ofVec2f(5, -10));
  EXPECT_EQ(0.0f * ofVec2f(3, 7), ofVec2f(0, 0));
}

}  // namespace
