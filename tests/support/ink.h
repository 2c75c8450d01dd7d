#pragma once

#include <algorithm>
#include <functional>
#include <limits>

#include "kit/of.h"

// Where a kind of colour shows in a picture: how many pixels, and the box around them
// (left > right while there are none).
//
//   const Ink ink = FindInk(pixels, [](const ofColor& c) { return c.r > 200; });
//   EXPECT_NEAR(ink.left, 100, 6);
struct Ink {
  int count = 0;
  int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
  int right = -1, bottom = -1;
};

inline Ink FindInk(const ofPixels& pixels, const std::function<bool(const ofColor&)>& is_ink) {
  Ink ink;
  for (int y = 0; y < pixels.getHeight(); ++y) {
    for (int x = 0; x < pixels.getWidth(); ++x) {
      if (!is_ink(pixels.getColor(x, y)))
        continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}
