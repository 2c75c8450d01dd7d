#include "kit/graphics/ofshapebatch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/graphics/ofgraphics.h"
#include "kit/graphics/ofmatrixstack.h"
#include "kit/graphics/ofrenderer.h"
#include "kit/graphics/ofsmoothedges.h"
#include "kit/graphics/oftexelbands.h"

namespace {

ofVertex vertex(const ofClipPoint& p, float u, float v, const ofColor& c) {
  const float far = ofVertex::kFar;
  return {p.x, p.y, p.z, p.w, u, v, c.r, c.g, c.b, c.a, {far, far, far, far}};
}

ofVertex plain(const ofClipPoint& p, const ofColor& c) {
  static const ofTexcoord white = ofRenderer::getWhiteTexcoord();
  return vertex(p, white.u, white.v, c);
}

// Coverage needs blending: a shape drawn unblended smooths its edges only when its colour is
// opaque, where blending it gives the same pixels inside.
bool smoothsEdges(const ofStyle& style) {
  return ofGetRenderer().getSmoothEdges() && (style.blending || style.color.a == 255);
}

std::vector<ofClipPoint>& clipScratch() {
  static std::vector<ofClipPoint> scratch;
  return scratch;
}

const std::vector<ofClipPoint>& toClip(const ofVec3f* points, std::size_t count) {
  const ofMatrixStack& stack = ofGetMatrixStack();
  std::vector<ofClipPoint>& clip = clipScratch();
  clip.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    clip[i] = stack.toClip(points[i].x, points[i].y, points[i].z);
  return clip;
}

// One segment as a quad: the offsets are worked out in window pixels and taken back to clip
// space at each end's own w, so the width stays the same under perspective.
void segment(const ofClipPoint& a, const ofClipPoint& b, float halfWidth, bool squareEnds,
             const ofSmoothEdges& edges, ofVertex* out, const ofColor& color) {
  const ofMatrixStack& stack = ofGetMatrixStack();
  float halfW = stack.getScreenWidth() / 2;
  float halfH = stack.getScreenHeight() / 2;
  float dx = (b.x / b.w - a.x / a.w) * halfW;
  float dy = (b.y / b.w - a.y / a.w) * halfH;
  float length = std::sqrt(dx * dx + dy * dy);
  if (length < 1e-6f) {
    dx = 1;
    dy = 0;
    length = 1;
  }
  float ux = dx / length * halfWidth;
  float uy = dy / length * halfWidth;
  // Normal (nx, ny) and, for square ends, the extension (ex, ey), in clip units per w.
  float nx = -uy / halfW, ny = ux / halfH;
  float ex = squareEnds ? ux / halfW : 0, ey = squareEnds ? uy / halfH : 0;
  auto at = [&](const ofClipPoint& p, float along, float side) {
    return ofClipPoint{p.x + (along * ex + side * nx) * p.w, p.y + (along * ey + side * ny) * p.w,
                       p.z, p.w};
  };
  const ofClipPoint corners[4] = {at(a, -1, -1), at(a, -1, 1), at(b, 1, 1), at(b, 1, -1)};
  static const ofTexcoord white = ofRenderer::getWhiteTexcoord();
  const float uv[8] = {white.u, white.v, white.u, white.v, white.u, white.v, white.u, white.v};
  edges.quad(corners, uv, color, out);
}

// A quad's corners in pixels of the target, from its top left; upright when its sides run
// along the pixel grid (mirrored or not).
struct PixelQuad {
  float x[4], y[4];
  bool upright = false;
};

// Far below what filtering could show (its weights have 8 bits) or a sample could tell.
constexpr float kSlack = 1.0f / 1024;

bool near(float a, float b) {
  return std::fabs(a - b) <= kSlack;
}

PixelQuad toPixels(const ofClipPoint* clip) {
  const ofRenderTarget& target = ofGetRenderer().getTarget();
  PixelQuad quad;
  for (int i = 0; i < 4; ++i) {
    if (!(clip[i].w > 0))
      return quad;
    quad.x[i] = (clip[i].x / clip[i].w + 1) * 0.5f * static_cast<float>(target.width);
    quad.y[i] = (1 - clip[i].y / clip[i].w) * 0.5f * static_cast<float>(target.height);
  }
  quad.upright = near(quad.y[0], quad.y[1]) && near(quad.y[3], quad.y[2]) &&
                 near(quad.x[0], quad.x[3]) && near(quad.x[1], quad.x[2]);
  return quad;
}

// Whether every side of an upright quad lies on a pixel edge or beyond the target: no pixel
// is then partly covered.
bool sidesOnPixelEdges(const PixelQuad& quad) {
  if (!quad.upright)
    return false;
  const ofRenderTarget& target = ofGetRenderer().getTarget();
  auto clean = [](float side, int size) {
    return near(side, std::round(side)) || side <= 0 || side >= static_cast<float>(size);
  };
  return clean(quad.x[0], target.width) && clean(quad.x[1], target.width) &&
         clean(quad.y[0], target.height) && clean(quad.y[3], target.height);
}

// Texels across the top side and down the left one, against the pixels each spans; signed,
// as the quad may be mirrored.
struct Footprint {
  float across, down, wide, high;
};

Footprint footprint(const PixelQuad& quad, const float* uv, const ofQuadPicture& picture) {
  return {(uv[2] - uv[0]) * static_cast<float>(picture.texelsWide),
          (uv[7] - uv[1]) * static_cast<float>(picture.texelsHigh), quad.x[1] - quad.x[0],
          quad.y[3] - quad.y[0]};
}

// Whether the quad shows the picture's texels one on each pixel, their centres on the
// pixels' centres: upright, unscaled, on the pixel grid. Linear filtering then reads nothing
// but the nearest texel.
bool landsTexelForPixel(const PixelQuad& quad, const float* uv, const ofQuadPicture& picture) {
  if (!quad.upright || picture.texelsWide <= 0 || picture.texelsHigh <= 0)
    return false;
  const auto [across, down, wide, high] = footprint(quad, uv, picture);
  if (!near(std::fabs(across), std::fabs(wide)) || !near(std::fabs(down), std::fabs(high)) ||
      std::fabs(wide) < 1 || std::fabs(high) < 1)
    return false;
  // Where the picture's own corner lands: on a pixel corner.
  const float originX =
      quad.x[0] - uv[0] * static_cast<float>(picture.texelsWide) * (wide / across);
  const float originY = quad.y[0] - uv[1] * static_cast<float>(picture.texelsHigh) * (high / down);
  return near(originX, std::round(originX)) && near(originY, std::round(originY));
}

// Exactly upright in clip space, at one depth: the quad's parts can then share their edges
// to the bit, so that no sample is left out between two parts or blended by both.
bool alignedInClipSpace(const ofClipPoint* c) {
  for (int i = 1; i < 4; ++i) {
    if (c[i].z != c[0].z || c[i].w != c[0].w)
      return false;
  }
  return c[0].w > 0 && c[0].y == c[1].y && c[3].y == c[2].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

float along(float from, float to, float t) {
  return (1 - t) * from + t * to;
}

// The picture's bands, each as a quad over its part of the one given, when it is drawn
// blended and upright and its bands lie within filtering's reach of a pixel; false to draw
// it whole.
bool drawBands(const ofQuadPicture& picture, const ofClipPoint* clip, const PixelQuad& quad,
               const float* uv, const ofColor& color) {
  if (picture.bands == nullptr || !alignedInClipSpace(clip))
    return false;
  const float texelsWide = static_cast<float>(picture.texelsWide);
  const float texelsHigh = static_cast<float>(picture.texelsHigh);
  const Footprint f = footprint(quad, uv, picture);
  const float across = std::fabs(f.across), down = std::fabs(f.down);
  const float pixelsWide = std::fabs(f.wide), pixelsHigh = std::fabs(f.high);
  if (pixelsWide < 1 || pixelsHigh < 1 || across <= 0 || down <= 0)
    return false;
  // A texel blends into pixels whose centre lies within half a texel beyond it, and a
  // pixel's samples lie within half a pixel of its centre: texels this far beyond a band
  // change nothing.
  const float texelsPerPixel = std::max(across / pixelsWide, down / pixelsHigh);
  const int margin = 2 + static_cast<int>(std::ceil(texelsPerPixel / 2));
  if (margin > ofTexelBands::kRows)
    return false;
  // The quad's share, from its first corner, at a texel's edge.
  auto shareAcross = [&](int texel) {
    return std::clamp((static_cast<float>(texel) / texelsWide - uv[0]) / (uv[2] - uv[0]), 0.0f,
                      1.0f);
  };
  auto shareDown = [&](int texel) {
    return std::clamp((static_cast<float>(texel) / texelsHigh - uv[1]) / (uv[7] - uv[1]), 0.0f,
                      1.0f);
  };
  // The quad's shares a band spans, across and down; false when it lies outside the part
  // of the picture drawn.
  auto shares = [&](const ofTexelRect& r, float* s) {
    s[0] = shareAcross(r.left - margin);
    s[1] = shareAcross(r.right + margin);
    s[2] = shareDown(r.top);
    s[3] = shareDown(r.bottom);
    return s[0] != s[1] && s[2] != s[3];
  };
  const std::vector<ofTexelRect>& rects = picture.bands->rects();
  std::size_t shown = 0;
  float s[4];
  for (const ofTexelRect& r : rects)
    shown += shares(r, s) ? 1 : 0;
  if (shown == 0)
    return true;
  ofVertex* out = ofGetRenderer().addTriangles(picture.texture, true, 2 * shown);
  for (const ofTexelRect& r : rects) {
    if (!shares(r, s))
      continue;
    const float x0 = along(clip[0].x, clip[1].x, s[0]), x1 = along(clip[0].x, clip[1].x, s[1]);
    const float y0 = along(clip[0].y, clip[3].y, s[2]), y1 = along(clip[0].y, clip[3].y, s[3]);
    const float u0 = along(uv[0], uv[2], s[0]), u1 = along(uv[0], uv[2], s[1]);
    const float v0 = along(uv[1], uv[7], s[2]), v1 = along(uv[1], uv[7], s[3]);
    const float z = clip[0].z, w = clip[0].w;
    const ofVertex corners[4] = {
        vertex({x0, y0, z, w}, u0, v0, color), vertex({x1, y0, z, w}, u1, v0, color),
        vertex({x1, y1, z, w}, u1, v1, color), vertex({x0, y1, z, w}, u0, v1, color)};
    for (int i : {0, 1, 2, 0, 2, 3})
      *out++ = corners[i];
  }
  return true;
}

}  // namespace

void ofShapeBatch::fillConvex(const ofVec3f* points, std::size_t count) {
  if (count < 3)
    return;
  const std::vector<ofClipPoint>& clip = toClip(points, count);
  const ofStyle& style = ofGetStyle();
  ofRenderer& renderer = ofGetRenderer();
  const bool smooth = smoothsEdges(style);
  const ofSmoothEdges edges(renderer.getTarget(), smooth);
  const std::size_t triangles = edges.polygonTriangles(count);
  ofVertex* out = renderer.addTriangles(renderer.getWhiteTexture(), style.blending || smooth,
                                        triangles, false, smooth);
  edges.polygon(clip.data(), count, style.color, out);
}

void ofShapeBatch::fillTriangles(const ofVec3f* points, std::size_t count) {
  std::size_t triangles = count / 3;
  if (triangles == 0)
    return;
  const std::vector<ofClipPoint>& clip = toClip(points, 3 * triangles);
  const ofStyle& style = ofGetStyle();
  ofRenderer& renderer = ofGetRenderer();
  ofVertex* out = renderer.addTriangles(renderer.getWhiteTexture(), style.blending, triangles);
  for (std::size_t i = 0; i < 3 * triangles; ++i)
    out[i] = plain(clip[i], style.color);
}

void ofShapeBatch::stroke(const ofVec3f* points, std::size_t count, bool closed) {
  if (count < 2)
    return;
  std::size_t segments = closed ? count : count - 1;
  const std::vector<ofClipPoint>& clip = toClip(points, count);
  const ofStyle& style = ofGetStyle();
  // As GL does, no line is thinner than one pixel: thinner strokes would break into dots.
  float halfWidth = std::max(style.lineWidth, 1.0f) / 2;
  ofRenderer& renderer = ofGetRenderer();
  const bool smooth = smoothsEdges(style);
  const ofSmoothEdges edges(renderer.getTarget(), smooth);
  ofVertex* out = renderer.addTriangles(renderer.getWhiteTexture(), style.blending || smooth,
                                        ofSmoothEdges::kQuadTriangles * segments, false, smooth);
  for (std::size_t i = 0; i < segments; ++i, out += 6) {
    const ofClipPoint& a = clip[i];
    const ofClipPoint& b = clip[(i + 1) % count];
    if (a.w <= 0 || b.w <= 0) {
      // Behind the camera: nothing to see, keep the batch's triangles degenerate.
      for (int k = 0; k < 6; ++k)
        out[k] = plain(a, style.color);
      continue;
    }
    segment(a, b, halfWidth, closed, edges, out, style.color);
  }
}

void ofShapeBatch::texturedQuad(const ofQuadPicture& picture, const ofVec3f corners[4],
                                const float uv[8]) {
  const std::vector<ofClipPoint>& clip = toClip(corners, 4);
  const ofStyle& style = ofGetStyle();
  const PixelQuad quad = toPixels(clip.data());
  // Blending an opaque texel under an opaque tint gives the texel itself, however the picture
  // is turned or scaled; texel for pixel, the nearest texel is also what filtering gives.
  const bool exact = landsTexelForPixel(quad, uv, picture);
  bool blending = style.blending && !(picture.opaque && style.color.a == 255);
  if (blending && drawBands(picture, clip.data(), quad, uv, style.color))
    return;
  ofRenderer& renderer = ofGetRenderer();
  // The atlas's discs and glyphs have soft edges of their own.
  const bool smooth = picture.texture != renderer.getWhiteTexture() && !sidesOnPixelEdges(quad) &&
                      smoothsEdges(style);
  blending = blending || smooth;
  if (!blending && quad.upright) {
    // Sides within the slack of a pixel edge are on it: no sample lies between.
    renderer.overwrite(
        std::min(quad.x[0], quad.x[1]) - kSlack, std::min(quad.y[0], quad.y[3]) - kSlack,
        std::max(quad.x[0], quad.x[1]) + kSlack, std::max(quad.y[0], quad.y[3]) + kSlack);
  }
  ofVertex* out = renderer.addTriangles(picture.texture, blending, ofSmoothEdges::kQuadTriangles,
                                        exact, smooth);
  ofSmoothEdges(renderer.getTarget(), smooth).quad(clip.data(), uv, style.color, out);
}
