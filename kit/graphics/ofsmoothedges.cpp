#include "kit/graphics/ofsmoothedges.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Coverage falls from whole to none across a pixel centred on the edge, so pixels whose
// centre lies up to half a pixel outside are partly covered.
constexpr float kGrowth = 0.5f;
// A sharp corner grown along its bisector would reach far beyond the pixels it touches.
constexpr float kLongestGrowth = 2.0f;
constexpr float kParallel = 1e-3f;

// The corners of a quad as (s, t) over its sides: top left, top right, bottom right, bottom
// left.
constexpr float kQuadS[4] = {0, 1, 1, 0};
constexpr float kQuadT[4] = {0, 0, 1, 1};

}  // namespace

ofSmoothEdges::ofSmoothEdges(const ofRenderTarget& target, bool smooth)
    : smooth_(smooth),
      halfWidth_(0.5f * static_cast<float>(target.width)),
      halfHeight_(0.5f * static_cast<float>(target.height)) {}

ofSmoothEdges::Pixel ofSmoothEdges::toPixel(const ofClipPoint& p) const {
  return {(p.x / p.w + 1) * halfWidth_, (p.y / p.w + 1) * halfHeight_};
}

ofSmoothEdges::Line ofSmoothEdges::lineOf(const Pixel& a, const Pixel& b, const Pixel& inside) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  Line line;
  if (!(length > 1e-4f))
    return line;
  line.nx = -dy / length;
  line.ny = dx / length;
  line.c = -(line.nx * a.x + line.ny * a.y);
  if (line.at(inside) < 0) {
    line.nx = -line.nx;
    line.ny = -line.ny;
    line.c = -line.c;
  }
  return line;
}

ofClipPoint ofSmoothEdges::grown(const ofClipPoint& corner, const Line& before,
                                 const Line& after) const {
  const bool hasBefore = before.nx != 0 || before.ny != 0;
  const bool hasAfter = after.nx != 0 || after.ny != 0;
  float ox = 0, oy = 0;
  const float det = before.nx * after.ny - before.ny * after.nx;
  if (hasBefore && hasAfter && std::fabs(det) > kParallel) {
    // Half a pixel outside both lines: before . o = after . o = -kGrowth.
    ox = kGrowth * (before.ny - after.ny) / det;
    oy = kGrowth * (after.nx - before.nx) / det;
  } else if (hasBefore || hasAfter) {
    const Line& line = hasBefore ? before : after;
    ox = -kGrowth * line.nx;
    oy = -kGrowth * line.ny;
  }
  const float length = std::hypot(ox, oy);
  if (length > kLongestGrowth) {
    ox *= kLongestGrowth / length;
    oy *= kLongestGrowth / length;
  }
  return {corner.x + ox / halfWidth_ * corner.w, corner.y + oy / halfHeight_ * corner.w, corner.z,
          corner.w};
}

ofVertex ofSmoothEdges::vertex(const ofClipPoint& p, float u, float v, const ofColor& color,
                               const Pixel& at, const Line* lines) {
  return {p.x,
          p.y,
          p.z,
          p.w,
          u,
          v,
          color.r,
          color.g,
          color.b,
          color.a,
          {lines[0].at(at), lines[1].at(at), lines[2].at(at), lines[3].at(at)}};
}

void ofSmoothEdges::quad(const ofClipPoint* corners, const float* uv, const ofColor& color,
                         ofVertex* out) const {
  const int order[6] = {0, 1, 2, 0, 2, 3};
  bool visible = true;
  for (int i = 0; i < 4; ++i)
    visible = visible && corners[i].w > 0;
  const Line none[4];
  if (!smooth_ || !visible) {
    for (int i : order)
      *out++ = vertex(corners[i], uv[2 * i], uv[2 * i + 1], color, {0, 0}, none);
    return;
  }
  Pixel p[4];
  Pixel centre = {0, 0};
  for (int i = 0; i < 4; ++i) {
    p[i] = toPixel(corners[i]);
    centre.x += p[i].x / 4;
    centre.y += p[i].y / 4;
  }
  // Opposite sides pair up: the top and bottom, the right and left.
  const Line lines[4] = {lineOf(p[0], p[1], centre), lineOf(p[2], p[3], centre),
                         lineOf(p[1], p[2], centre), lineOf(p[3], p[0], centre)};
  // The two lines through each corner.
  const int before[4] = {3, 0, 2, 1}, after[4] = {0, 2, 1, 3};
  ofVertex grownCorners[4];
  for (int i = 0; i < 4; ++i) {
    const ofClipPoint g = grown(corners[i], lines[before[i]], lines[after[i]]);
    const Pixel gp = toPixel(g);
    // Where the grown corner lies over the quad's sides, from this corner's two sides.
    const Pixel alongS = {p[i ^ 1].x - p[i].x, p[i ^ 1].y - p[i].y};
    const Pixel alongT = {p[3 - i].x - p[i].x, p[3 - i].y - p[i].y};
    const float ox = gp.x - p[i].x, oy = gp.y - p[i].y;
    const float det = alongS.x * alongT.y - alongS.y * alongT.x;
    float s = kQuadS[i], t = kQuadT[i];
    if (std::fabs(det) > 1e-6f) {
      s += (ox * alongT.y - oy * alongT.x) / det * (kQuadS[i ^ 1] - kQuadS[i]);
      t += (alongS.x * oy - alongS.y * ox) / det * (kQuadT[3 - i] - kQuadT[i]);
    }
    float uvAt[2];
    for (int k = 0; k < 2; ++k)
      uvAt[k] = (1 - s) * (1 - t) * uv[k] + s * (1 - t) * uv[2 + k] + s * t * uv[4 + k] +
                (1 - s) * t * uv[6 + k];
    grownCorners[i] = vertex(g, uvAt[0], uvAt[1], color, gp, lines);
  }
  for (int i : order)
    *out++ = grownCorners[i];
}

std::size_t ofSmoothEdges::polygonTriangles(std::size_t count) const {
  if (count < 3)
    return 0;
  // Around the centre, so that each triangle has one edge of the polygon and no other.
  return smooth_ && count > 4 ? count : count - 2;
}

void ofSmoothEdges::polygon(const ofClipPoint* corners, std::size_t count, const ofColor& color,
                            ofVertex* out) const {
  const ofTexcoord white = ofRenderer::getWhiteTexcoord();
  if (count == 4) {
    const float uv[8] = {white.u, white.v, white.u, white.v, white.u, white.v, white.u, white.v};
    quad(corners, uv, color, out);
    return;
  }
  bool visible = true;
  for (std::size_t i = 0; i < count; ++i)
    visible = visible && corners[i].w > 0;
  const Line none[4];
  const std::size_t triangles = polygonTriangles(count);
  if (!smooth_ || !visible) {
    ofVertex* end = out + 3 * triangles;
    for (std::size_t i = 1; i + 1 < count; ++i)
      for (std::size_t k : {std::size_t{0}, i, i + 1})
        *out++ = vertex(corners[k], white.u, white.v, color, {0, 0}, none);
    // Nothing where the smooth polygon would have its extra triangles.
    while (out < end)
      *out++ = vertex(corners[0], white.u, white.v, color, {0, 0}, none);
    return;
  }
  Pixel centre = {0, 0};
  ofClipPoint middle = {0, 0, 0, 0};
  const float share = 1.0f / static_cast<float>(count);
  thread_local std::vector<Pixel> pixels;
  thread_local std::vector<Line> lines;
  pixels.resize(count);
  lines.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    pixels[i] = toPixel(corners[i]);
    centre.x += pixels[i].x * share;
    centre.y += pixels[i].y * share;
    middle = {middle.x + corners[i].x * share, middle.y + corners[i].y * share,
              middle.z + corners[i].z * share, middle.w + corners[i].w * share};
  }
  // Line i runs from corner i to the next.
  for (std::size_t i = 0; i < count; ++i)
    lines[i] = lineOf(pixels[i], pixels[(i + 1) % count], centre);
  if (count == 3) {
    // The two sides at the sharpest corner (the one facing the shortest side) pair up, so
    // that its tip thins out as it does; the shortest side stands alone.
    std::size_t shortest = 0;
    float shortestLength = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const Pixel& a = pixels[i];
      const Pixel& b = pixels[(i + 1) % 3];
      const float length = std::hypot(b.x - a.x, b.y - a.y);
      if (i == 0 || length < shortestLength) {
        shortest = i;
        shortestLength = length;
      }
    }
    const Line slots[4] = {lines[(shortest + 1) % 3], lines[(shortest + 2) % 3], lines[shortest],
                           Line()};
    for (std::size_t i = 0; i < 3; ++i) {
      const ofClipPoint g = grown(corners[i], lines[(i + 2) % 3], lines[i]);
      *out++ = vertex(g, white.u, white.v, color, toPixel(g), slots);
    }
    return;
  }
  thread_local std::vector<ofClipPoint> grownCorners;
  grownCorners.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    grownCorners[i] = grown(corners[i], lines[(i + count - 1) % count], lines[i]);
  for (std::size_t i = 0; i < count; ++i) {
    const Line slots[4] = {lines[i], Line(), Line(), Line()};
    const ofClipPoint& a = grownCorners[i];
    const ofClipPoint& b = grownCorners[(i + 1) % count];
    *out++ = vertex(middle, white.u, white.v, color, toPixel(middle), slots);
    *out++ = vertex(a, white.u, white.v, color, toPixel(a), slots);
    *out++ = vertex(b, white.u, white.v, color, toPixel(b), slots);
  }
}
