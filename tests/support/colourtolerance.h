#pragma once

#include "kit/math/ofcolor.h"

// How far a drawn colour may stray from the one a test expects: each of red, green and blue
// by at most the slack (alpha is not compared).
//
//   const ColourTolerance rounding(24);
//   EXPECT_TRUE(rounding.Near(picture.getColor(x, y), ofColor::white));
//   EXPECT_LE(ColourTolerance::Difference(shown, want), 6);
class ColourTolerance {
 public:
  explicit ColourTolerance(int slack) : slack(slack) {}

  // Every channel within the slack.
  bool Near(const ofColor& a, const ofColor& b) const;
  // The channels' distances added up.
  static int Difference(const ofColor& a, const ofColor& b);

 private:
  int slack;
};
