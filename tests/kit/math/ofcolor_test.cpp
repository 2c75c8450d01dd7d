/*
 * Checks that ofColor fills, clamps and compares its four channels, and that blending gives the
 * same result through getLerped and the in-place lerp. The last lines need no test run, since they
 * are checked at compile time.
 */
#include "kit/math/ofcolor.h"

#include <gtest/gtest.h>

namespace {

// One number means grey, and a second one is its alpha. Out of range channels are clamped and
// fractions cut: 300, -5, 12.9 becomes 255, 0, 12.
TEST(OfColor, ConstructorsFillChannels) {
  struct Case {
    ofColor color;
    int r, g, b, a;
  } cases[] = {
      {ofColor(), 255, 255, 255, 255},
      {ofColor(128), 128, 128, 128, 255},
      {ofColor(0, 32), 0, 0, 0, 32},
      {ofColor(10, 20, 30), 10, 20, 30, 255},
      {ofColor(10, 20, 30, 40), 10, 20, 30, 40},
      {ofColor(ofColor::red, 100), 255, 0, 0, 100},
      {ofColor(300, -5, 12.9f), 255, 0, 12, 255},
      {ofColor::fromHex(0x3366cc), 0x33, 0x66, 0xcc, 255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.color, ofColor(c.r, c.g, c.b, c.a)) << c.color;
  }
  EXPECT_EQ(ofColor::fromHex(0x3366cc).getHex(), 0x3366cc);
  EXPECT_NE(ofColor::black, ofColor(0, 0, 0, 254));
}

// Results are cut, not rounded: halfway from 255 to 0 is 127.5, giving 127. An amount of 2 stops
// at the target.
TEST(OfColor, LerpMovesTowardTarget) {
  struct Case {
    ofColor from, to;
    float amount;
    ofColor expected;
  } cases[] = {
      {ofColor::white, ofColor::black, 0, ofColor::white},
      {ofColor::white, ofColor::black, 1, ofColor::black},
      {ofColor::white, ofColor::black, 0.5f, ofColor(127, 127, 127)},
      {ofColor::white, ofColor::black, 0.25f, ofColor(191, 191, 191)},
      {ofColor(0, 0, 0, 0), ofColor(200, 100, 50, 255), 0.5f, ofColor(100, 50, 25, 127)},
      {ofColor::black, ofColor::white, 2, ofColor::white},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.from.getLerped(c.to, c.amount), c.expected) << c.amount;
    ofColor inPlace = c.from;
    inPlace.lerp(c.to, c.amount);
    EXPECT_EQ(inPlace, c.expected);
  }
}

// Usable while other globals are being built.
constexpr ofColor kInk = ofColor::black;
static_assert(kInk.a == 255 && kInk.r == 0);

}  // namespace
