/*
 * Pins the exact text numbers and vectors turn into, and the numbers read back from well-formed,
 * partly numeric and useless text.
 */
#include "kit/utils/ofstring.h"

#include <gtest/gtest.h>

#include "kit/math/ofvec2f.h"

namespace {

TEST(OfString, ValuesToText) {
  EXPECT_EQ(ofToString(0.5f), "0.5");
  EXPECT_EQ(ofToString(42), "42");
  EXPECT_EQ(ofToString(1.0f / 3), "0.333333");
  EXPECT_EQ(ofToString(ofVec2f(1.5f, -2)), "1.5, -2");
  EXPECT_EQ(ofToString(std::string("text")), "text");
}

// 2.5 and 0.125 are exact in binary, so they are true ties and go to the even digit: "2" and
// "0.12". The double nearest -0.05 lies slightly beyond it, so it rounds away to "-0.1".
TEST(OfString, FixedPrecision) {
  struct Case {
    double value;
    int precision;
    const char* expected;
  } cases[] = {{3.14159, 2, "3.14"},
               {2.5, 0, "2"},
               {1, 3, "1.000"},
               {-0.05, 1, "-0.1"},
               {12345.678, 1, "12345.7"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ofToString(c.value, c.precision), c.expected);
  }
  EXPECT_EQ(ofToString(0.125f, 2), "0.12");
}

// Reading stops at the first character that doesn't fit: "1e2" is 1 as an int but 100 as a float.
TEST(OfString, TextToNumbers) {
  struct Case {
    const char* text;
    int asInt;
    float asFloat;
  } cases[] = {{"42", 42, 42},  {" -7", -7, -7}, {"3.75", 3, 3.75f},
               {"1e2", 1, 100}, {"abc", 0, 0},   {"", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ofToInt(c.text), c.asInt) << c.text;
    EXPECT_FLOAT_EQ(ofToFloat(c.text), c.asFloat) << c.text;
  }
  EXPECT_DOUBLE_EQ(ofToDouble("0.1"), 0.1);
}

}  // namespace
