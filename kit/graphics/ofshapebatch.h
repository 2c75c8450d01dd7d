#pragma once
// Turns shapes given in local coordinates into clip-space triangles of the batch, with the
// current matrix, colour and blending. Lines are quads of the line width in window pixels,
// whatever the transform.
//
//   std::vector<ofVec3f> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
//   ofShapeBatch::fillConvex(square.data(), square.size());
//   ofShapeBatch::stroke(square.data(), square.size(), true);

#include <cstddef>

#include "kit/math/ofcolor.h"
#include "kit/math/ofvec3f.h"

class ofTexelBands;

// What the batch needs to know of a picture: its GL name, its size in texels (0 for one that
// is always filtered, as the atlas's discs), whether every texel is opaque and, when known,
// where it is not all see-through.
struct ofQuadPicture {
  unsigned int texture = 0;
  int texelsWide = 0;
  int texelsHigh = 0;
  bool opaque = false;
  const ofTexelBands* bands = nullptr;
};

class ofShapeBatch {
 public:
  // A convex polygon, as a fan around its first point.
  static void fillConvex(const ofVec3f* points, std::size_t count);
  // Independent triangles, three points each.
  static void fillTriangles(const ofVec3f* points, std::size_t count);
  // Segments between consecutive points (and back to the first when closed). Closed
  // outlines get square ends so their corners have no notches.
  static void stroke(const ofVec3f* points, std::size_t count, bool closed);
  // corners and texture coordinates in the order top left, top right, bottom right, bottom
  // left; the current colour tints it. An opaque picture under an opaque tint is drawn
  // unblended, and any picture is unfiltered where its texels land one on each pixel: the
  // same pixels for less of the rasteriser's work. Blended and upright, a picture with bands is
  // drawn only where they are: what is left out would blend to the pixels already there.
  static void texturedQuad(const ofQuadPicture& picture, const ofVec3f corners[4],
                           const float uv[8]);
};
