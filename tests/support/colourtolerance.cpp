/*
 * Compares colours by the absolute distance of each channel, either each against the slack or all
 * three summed.
 */
#include "support/colourtolerance.h"

#include <cstdlib>

bool ColourTolerance::Near(const ofColor& a, const ofColor& b) const {
  return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack &&
         std::abs(a.b - b.b) <= slack;
}

// For example, (10, 20, 30) against (12, 17, 30) gives 2 + 3 + 0 = 5.
int ColourTolerance::Difference(const ofColor& a, const ofColor& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
