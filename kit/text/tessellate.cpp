#include "kit/text/tessellate.h"

#include <GL/glu.h>

#include <array>
#include <deque>

namespace {

using Vertex = std::array<GLdouble, 3>;

struct Tessellation {
  // A deque keeps every vertex at its address until the polygon ends, as GLU requires.
  std::deque<Vertex> vertices;
  std::vector<ofVec2f> triangles;
};

using Callback = void (*)();

void APIENTRY onVertex(void* vertex, void* user) {
  const Vertex& v = *static_cast<const Vertex*>(vertex);
  static_cast<Tessellation*>(user)->triangles.emplace_back(static_cast<float>(v[0]),
                                                           static_cast<float>(v[1]));
}

void APIENTRY onCombine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4],
                        void** out, void* user) {
  auto* t = static_cast<Tessellation*>(user);
  t->vertices.push_back({coords[0], coords[1], coords[2]});
  *out = &t->vertices.back();
}

// Registering an edge-flag callback makes GLU emit separate triangles only (no fans or
// strips), which is what the triangle list wants.
void APIENTRY onEdgeFlag(GLboolean /*flag*/, void* /*user*/) {}

void APIENTRY onBegin(GLenum /*type*/, void* /*user*/) {}

void APIENTRY onError(GLenum /*error*/, void* /*user*/) {}

}  // namespace

std::vector<ofVec2f> tessellate(const std::vector<std::vector<ofVec2f>>& contours, bool evenOdd) {
  Tessellation t;
  GLUtesselator* tess = gluNewTess();
  if (tess == nullptr) {
    return {};
  }
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(onBegin));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(onVertex));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(onCombine));
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(onEdgeFlag));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(onError));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE,
                  evenOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
  gluTessNormal(tess, 0, 0, 1);
  gluTessBeginPolygon(tess, &t);
  for (const std::vector<ofVec2f>& contour : contours) {
    if (contour.size() < 3) {
      continue;
    }
    gluTessBeginContour(tess);
    for (const ofVec2f& p : contour) {
      t.vertices.push_back({p.x, p.y, 0});
      gluTessVertex(tess, t.vertices.back().data(), &t.vertices.back());
    }
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);
  // An error part-way can leave a partial triangle behind.
  t.triangles.resize(t.triangles.size() / 3 * 3);
  return std::move(t.triangles);
}
