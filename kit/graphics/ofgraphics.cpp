/*
 * Keeps the current drawing style and its stack, passes transforms on to the shared matrix stack
 * and turns shapes into points for ofShapeBatch. Style setters draw nothing; a shape reads the
 * style as it is drawn, so the style has to be set first. Rectangles, triangles and larger circles
 * end in drawPolygon(), which fills or strokes them, while small filled circles may become one
 * textured quad. The state is static and has no lock, so these calls belong on one thread.
 */
#include "kit/graphics/ofgraphics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/graphics/ofmatrixstack.h"
#include "kit/graphics/ofrenderer.h"
#include "kit/graphics/ofshapebatch.h"
#include "kit/math/ofmath.h"

namespace {

struct StyleState {
  ofStyle current;
  std::vector<ofStyle> saved;
};

// Built at the first call, so it is ready whichever function here is used first.
StyleState& styles() {
  static StyleState state;
  return state;
}

ofStyle& style() {
  return styles().current;
}

// Below this on-screen radius a filled, blended circle is one quad on an antialiased disc:
// a software rasteriser pays per triangle, and a fan of tiny triangles costs far more than
// the few pixels it covers.
constexpr float kDiscQuadRadius = 8;
constexpr int kFewestSegments = 8;

// cos/sin of a circle of n segments, worked out once per n.
const std::vector<ofVec3f>& unitCircle(int segments) {
  // Indexed by the number of segments. Growing the table moves its entries, so a returned
  // reference holds only until a call with a larger number.
  static std::vector<std::vector<ofVec3f>> circles;
  if (static_cast<int>(circles.size()) <= segments)
    circles.resize(segments + 1);
  std::vector<ofVec3f>& points = circles[segments];
  if (points.empty()) {
    points.resize(segments);
    for (int i = 0; i < segments; ++i) {
      double angle = TWO_PI * i / segments;
      points[i] = ofVec3f(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
    }
  }
  return points;
}

// The larger semi-axis in pixels of the current target; infinite when the centre is behind
// the camera, where no size can be told.
float screenRadius(float x, float y, float z, float radiusX, float radiusY) {
  const ofMatrixStack& stack = ofGetMatrixStack();
  // Written as a negated test so that a w that is not a number counts as behind the camera too.
  if (!(stack.toClip(x, y, z).w > 0))
    return std::numeric_limits<float>::infinity();
  ofVec3f centre = stack.toScreen(ofVec3f(x, y, z));
  // Each semi-axis is projected as an offset from the projected centre, so rotation, scale and
  // perspective all count towards the size.
  ofVec3f alongX = stack.toScreen(ofVec3f(x + radiusX, y, z)) - centre;
  ofVec3f alongY = stack.toScreen(ofVec3f(x, y + radiusY, z)) - centre;
  float pixels = std::max(std::hypot(alongX.x, alongX.y), std::hypot(alongY.x, alongY.y));
  // From the matrix stack's screen units to the target's pixels: a radius of 5 on a screen 1024
  // wide is 10 pixels on a target 2048 wide.
  return pixels * ofGetRenderer().getTarget().width / stack.getScreenWidth();
}

// Segments that keep the polygon within `within` pixels of the true outline, 8 at least;
// infinite for a size too large (or unknown) to tell. A quarter of a pixel looks round; a
// smooth rim shows no flats within a sixteenth.
constexpr double kLooksRound = 0.25;
constexpr double kSmoothlyRound = 0.0625;

// The middle of a side of an n-sided polygon lies radius * (1 - cos(PI / n)) inside the circle;
// this solves for n. A radius of 100 pixels within 0.25 gives a cosine of 0.9975 and 45 segments.
// The result is a double because an infinite radius gives infinity, which no int can hold.
double roundEnoughSegments(float radiusPixels, double within) {
  double cosine = 1 - within / radiusPixels;
  // Reached when the radius is no more than half the tolerance, zero included; acos has no useful
  // answer there.
  if (!(cosine > -1))
    return kFewestSegments;
  return std::max<double>(kFewestSegments, std::ceil(PI / std::acos(cosine)));
}

// The points have to run in order round a convex outline; the stroke joins the last to the first.
void drawPolygon(const ofVec3f* points, std::size_t count) {
  if (style().bFill) {
    ofShapeBatch::fillConvex(points, count);
  } else {
    ofShapeBatch::stroke(points, count, true);
  }
}

void drawDisc(float x, float y, float z, float radiusX, float radiusY, float radiusPixels) {
  ofDiscMask mask = ofRenderer::getDiscMask(radiusPixels);
  // The quad is larger than the ellipse by the mask's padding, so its corners lie outside the
  // radii asked for.
  float halfX = radiusX * mask.padding, halfY = radiusY * mask.padding;
  const ofVec3f corners[4] = {{x - halfX, y - halfY, z},
                              {x + halfX, y - halfY, z},
                              {x + halfX, y + halfY, z},
                              {x - halfX, y + halfY, z}};
  const float uv[8] = {mask.u0, mask.v0, mask.u1, mask.v0, mask.u1, mask.v1, mask.u0, mask.v1};
  ofQuadPicture atlas;
  // The mask's texture coordinates refer to the renderer's white texture, so that is the one bound
  // here.
  atlas.texture = ofGetRenderer().getWhiteTexture();
  ofShapeBatch::texturedQuad(atlas, corners, uv);
}

void drawEllipse(float x, float y, float z, float radiusX, float radiusY) {
  float radiusPixels = screenRadius(x, y, z, radiusX, radiusY);
  int resolution = std::max(3, style().circleResolution);
  // A resolution too low to look round is a polygon on purpose: only round ones become discs.
  const bool round = roundEnoughSegments(radiusPixels, kLooksRound) <= resolution;
  if (style().bFill && style().blending && radiusPixels < kDiscQuadRadius && round) {
    drawDisc(x, y, z, radiusX, radiusY, radiusPixels);
    return;
  }
  const double smooth = roundEnoughSegments(radiusPixels, kSmoothlyRound);
  // The resolution is an upper limit: at a radius of 100 pixels 89 segments are smooth, so a
  // resolution of 200 draws 89. An infinite count fails the comparison and is never cast to int.
  int segments = smooth < resolution ? static_cast<int>(smooth) : resolution;
  const std::vector<ofVec3f>& unit = unitCircle(segments);
  // A round one has the disc's area: its corners stand out as far as its sides fall in.
  const double angle = TWO_PI / segments;
  // The polygon's area is segments / 2 * sin(angle) * radius squared, and equating it with the
  // circle's gives this factor, about 1.054 for 8 segments. A round one has at least 8, so the
  // sine is positive.
  const float grown = round ? static_cast<float>(std::sqrt(angle / std::sin(angle))) : 1.0f;
  // Kept between calls to reuse its memory; the next ellipse overwrites the points.
  static std::vector<ofVec3f> points;
  points.resize(unit.size());
  for (std::size_t i = 0; i < unit.size(); ++i) {
    points[i] = ofVec3f(x + unit[i].x * radiusX * grown, y + unit[i].y * radiusY * grown, z);
  }
  drawPolygon(points.data(), points.size());
}

}  // namespace

void ofBackground(int brightness, int alpha) {
  ofBackground(ofColor(brightness, alpha));
}

void ofBackground(int r, int g, int b, int a) {
  ofBackground(ofColor(r, g, b, a));
}

void ofBackground(const ofColor& color) {
  // Stores the colour in the style and also clears at once, so what was drawn before in the frame
  // is covered or lost.
  style().bgColor = color;
  ofGetRenderer().clear(color);
}

void ofSetColor(int r, int g, int b) {
  style().color = ofColor(r, g, b);
}

void ofSetColor(int r, int g, int b, int a) {
  style().color = ofColor(r, g, b, a);
}

void ofSetColor(int grey) {
  style().color = ofColor(grey);
}

void ofSetColor(const ofColor& color) {
  style().color = color;
}

void ofFill() {
  style().bFill = true;
}

void ofNoFill() {
  style().bFill = false;
}

void ofSetLineWidth(float width) {
  style().lineWidth = width;
}

void ofSetRectMode(ofRectMode mode) {
  style().rectMode = mode;
}

ofRectMode ofGetRectMode() {
  return style().rectMode;
}

void ofEnableAlphaBlending() {
  style().blending = true;
}

void ofDisableAlphaBlending() {
  style().blending = false;
}

void ofEnableSmoothing() {
  style().smoothing = true;
}

void ofSetCircleResolution(int resolution) {
  style().circleResolution = resolution;
}

void ofPushStyle() {
  // Saves a copy; the current style stays in force and later setters change only that.
  styles().saved.push_back(style());
}

void ofPopStyle() {
  StyleState& state = styles();
  // A pop without a matching push leaves the current style as it is.
  if (state.saved.empty())
    return;
  state.current = state.saved.back();
  state.saved.pop_back();
}

// The reference follows later setters and pops; copy it to keep a style for ofSetStyle().
const ofStyle& ofGetStyle() {
  return style();
}

void ofSetStyle(const ofStyle& newStyle) {
  style() = newStyle;
}

void ofSetupScreenPerspective(float width, float height, float fov) {
  ofGetMatrixStack().setupPerspective(width, height, fov);
}

void ofPushMatrix() {
  ofGetMatrixStack().push();
}

void ofPopMatrix() {
  ofGetMatrixStack().pop();
}

void ofTranslate(float x, float y, float z) {
  ofGetMatrixStack().preMult(ofMatrix4x4::newTranslationMatrix(x, y, z));
}

void ofRotate(float degrees, float axisX, float axisY, float axisZ) {
  ofGetMatrixStack().preMult(ofMatrix4x4::newRotationMatrix(degrees, axisX, axisY, axisZ));
}

void ofRotateX(float degrees) {
  ofRotate(degrees, 1, 0, 0);
}

void ofRotateZ(float degrees) {
  ofRotate(degrees, 0, 0, 1);
}

void ofScale(float x, float y, float z) {
  ofGetMatrixStack().preMult(ofMatrix4x4::newScaleMatrix(x, y, z));
}

void ofMultMatrix(const ofMatrix4x4& matrix) {
  ofGetMatrixStack().preMult(matrix);
}

ofVec3f ofWorldToScreen(const ofVec3f& point) {
  return ofGetMatrixStack().toScreen(point);
}

void ofRect(float x, float y, float w, float h) {
  ofRect(x, y, 0, w, h);
}

void ofRect(float x, float y, float z, float w, float h) {
  // In centre mode x and y name the middle: 100, 100 with a size of 40 by 20 starts at 80, 90. The
  // mode affects rectangles only.
  if (style().rectMode == OF_RECTMODE_CENTER) {
    x -= w / 2;
    y -= h / 2;
  }
  const ofVec3f corners[4] = {{x, y, z}, {x + w, y, z}, {x + w, y + h, z}, {x, y + h, z}};
  drawPolygon(corners, 4);
}

void ofRect(const ofPoint& p, float w, float h) {
  ofRect(p.x, p.y, p.z, w, h);
}

void ofRect(const ofRectangle& r) {
  ofRect(r.x, r.y, 0, r.width, r.height);
}

void ofCircle(float x, float y, float radius) {
  ofCircle(x, y, 0, radius);
}

void ofCircle(float x, float y, float z, float radius) {
  drawEllipse(x, y, z, radius, radius);
}

void ofCircle(const ofPoint& p, float radius) {
  ofCircle(p.x, p.y, p.z, radius);
}

void ofLine(float x1, float y1, float x2, float y2) {
  ofLine(x1, y1, 0, x2, y2, 0);
}

// An open stroke of two points, drawn the same whether fill is on or off.
void ofLine(float x1, float y1, float z1, float x2, float y2, float z2) {
  const ofVec3f ends[2] = {{x1, y1, z1}, {x2, y2, z2}};
  ofShapeBatch::stroke(ends, 2, false);
}

void ofLine(const ofPoint& a, const ofPoint& b) {
  ofLine(a.x, a.y, a.z, b.x, b.y, b.z);
}

void ofTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  ofTriangle(x1, y1, 0, x2, y2, 0, x3, y3, 0);
}

void ofTriangle(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                float z3) {
  const ofVec3f corners[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
  drawPolygon(corners, 3);
}

void ofTriangle(const ofPoint& a, const ofPoint& b, const ofPoint& c) {
  ofTriangle(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z);
}

// Always filled, even after ofNoFill().
void ofDrawTriangleList(const std::vector<ofVec3f>& vertices) {
  ofShapeBatch::fillTriangles(vertices.data(), vertices.size());
}

// The count is for the last frame, not the one being drawn.
int ofGetDrawCallCount() {
  return ofGetRenderer().getLastFrameDrawCalls();
}
