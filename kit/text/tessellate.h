#pragma once
// Fills closed polygons (holes and overlaps included) with triangles, through GLU's
// tessellator; needs no GL context.
//
//   std::vector<std::vector<ofVec2f>> ring = {outerSquare, innerSquare};
//   std::vector<ofVec2f> triangles = tessellate(ring, false);   // a square frame

#include <vector>

#include "kit/math/ofvec2f.h"

// Three vertices per triangle. evenOdd picks the even-odd fill rule, otherwise non-zero.
std::vector<ofVec2f> tessellate(const std::vector<std::vector<ofVec2f>>& contours, bool evenOdd);
