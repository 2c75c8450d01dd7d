/*
 * Value arithmetic on straight RGBA colours; each function returns a new one.
 */
#include "tools/assetgen/colour.h"

#include <algorithm>

namespace assetgen {

Colour Colour::Mix(const Colour& a, const Colour& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Colour Colour::WithAlpha(float alpha) const {
  return {r, g, b, alpha};
}

// Only the top is limited: 0.5 times 3 stops at 1, while 0.2 becomes 0.6.
Colour Colour::Scaled(float factor) const {
  return {std::min(1.0f, r * factor), std::min(1.0f, g * factor), std::min(1.0f, b * factor), a};
}

}  // namespace assetgen
