#pragma once
// Turns a convex shape's corners, already in clip space, into the batch's triangles with
// their own smooth edges: the shape is grown by half a pixel of the target on every side, so
// that each pixel an edge crosses is drawn, and each vertex carries its distances to the
// shape's edges, from which the fragment takes its coverage (see ofRenderer). Without
// smoothing the triangles are the shape's own and cover whole pixels, as without
// multisampling.
//
//   const ofClipPoint corners[4] = {...};   // top left, top right, bottom right, bottom left
//   const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
//   ofVertex* out = renderer.addTriangles(texture, true, ofSmoothEdges::kQuadTriangles);
//   ofSmoothEdges edges(renderer.getTarget(), true);
//   edges.quad(corners, uv, ofColor::white, out);

#include <cstddef>

#include "kit/graphics/ofmatrixstack.h"
#include "kit/graphics/ofrenderer.h"
#include "kit/math/ofcolor.h"

class ofSmoothEdges {
 public:
  static constexpr std::size_t kQuadTriangles = 2;

  ofSmoothEdges(const ofRenderTarget& target, bool smooth);

  // A quad, corners in order around it, a texture coordinate pair per corner (stretched over
  // the half pixel it grows by); 6 vertices.
  void quad(const ofClipPoint* corners, const float* uv, const ofColor& color, ofVertex* out) const;
  // Triangles a convex polygon of count corners takes.
  std::size_t polygonTriangles(std::size_t count) const;
  // A convex polygon (3 corners or more) of one colour, on the atlas's white texel:
  // 3 * polygonTriangles(count) vertices.
  void polygon(const ofClipPoint* corners, std::size_t count, const ofColor& color,
               ofVertex* out) const;

 private:
  // Target pixels of a clip point, from the bottom left.
  struct Pixel {
    float x, y;
  };
  // An edge's line as inward distance = nx * x + ny * y + c.
  struct Line {
    float nx = 0, ny = 0, c = ofVertex::kFar;
    float at(const Pixel& p) const { return nx * p.x + ny * p.y + c; }
  };

  Pixel toPixel(const ofClipPoint& p) const;
  // The line through a and b facing inside, where `inside` is; none when a and b meet.
  static Line lineOf(const Pixel& a, const Pixel& b, const Pixel& inside);
  // The corner moved outward so that it lies half a pixel beyond both of its lines.
  ofClipPoint grown(const ofClipPoint& corner, const Line& before, const Line& after) const;
  static ofVertex vertex(const ofClipPoint& p, float u, float v, const ofColor& color,
                         const Pixel& at, const Line* lines);

  bool smooth_;
  float halfWidth_;
  float halfHeight_;
};
