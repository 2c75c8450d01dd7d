/*
 * Builds shapes as lists of points, flattening curves into short straight pieces as they are
 * added, so that later steps handle nothing but polygons. The drawing calls extend the last
 * contour, while the transforms leave the path alone and return a changed copy. Smooth stands
 * apart: it works on a bare list of points and returns an open curve through them.
 */
#include "tools/assetgen/path.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/valuenoise.h"

namespace assetgen {
namespace {
// Curves are flattened to pieces of about this many pixels.
constexpr float kFlatness = 2.0f;

// Takes the length of the control polygon, which is never shorter than the curve, so pieces
// average at most 2 pixels. A length of 9 gives 5 pieces; very short curves still get 2.
int PiecesFor(float length) {
  return std::max(2, static_cast<int>(std::ceil(length / kFlatness)));
}
}  // namespace

// Opens a contour if there is none, so drawing may begin without MoveTo.
std::vector<Vec2>& Path::Current() {
  if (contours_.empty())
    contours_.emplace_back();
  return contours_.back();
}

void Path::MoveTo(Vec2 point) {
  contours_.push_back({point});
}

void Path::LineTo(Vec2 point) {
  Current().push_back(point);
}

void Path::QuadTo(Vec2 control, Vec2 end) {
  // Copied before the loop, since each point pushed changes what back() returns. With no point
  // yet, the control point serves as the start.
  Vec2 start = Current().empty() ? control : Current().back();
  int pieces = PiecesFor((control - start).Length() + (end - control).Length());
  // Starts at 1 because the start point is already in the contour.
  for (int i = 1; i <= pieces; ++i) {
    float t = static_cast<float>(i) / pieces, u = 1 - t;
    Current().push_back(start * (u * u) + control * (2 * u * t) + end * (t * t));
  }
}

void Path::CubicTo(Vec2 control1, Vec2 control2, Vec2 end) {
  Vec2 start = Current().empty() ? control1 : Current().back();
  int pieces = PiecesFor((control1 - start).Length() + (control2 - control1).Length() +
                         (end - control2).Length());
  for (int i = 1; i <= pieces; ++i) {
    float t = static_cast<float>(i) / pieces, u = 1 - t;
    Current().push_back(start * (u * u * u) + control1 * (3 * u * u * t) +
                        control2 * (3 * u * t * t) + end * (t * t * t));
  }
}

void Path::AddContour(const std::vector<Vec2>& points) {
  contours_.push_back(points);
}

// The offset is applied before the scale: x = 10 with offset 5 and scale 2 gives 30, not 25.
Path Path::Transformed(Vec2 offset, float scale) const {
  Path result = *this;
  for (auto& contour : result.contours_)
    for (auto& point : contour)
      point = (point + offset) * scale;
  return result;
}

Path Path::Rotated(Vec2 centre, float radians) const {
  Path result = *this;
  for (auto& contour : result.contours_)
    for (auto& point : contour)
      point = centre + (point - centre).Rotated(radians);
  return result;
}

// Treats each contour as closed, wrapping from the last point to the first. The step must be above
// zero, as edge lengths are divided by it.
Path Path::Wobbled(const ValueNoise& noise, float amplitude, float step) const {
  Path result;
  for (const auto& contour : contours_) {
    std::vector<Vec2> wobbled;
    for (std::size_t i = 0; i < contour.size(); ++i) {
      Vec2 a = contour[i], b = contour[(i + 1) % contour.size()];
      int pieces = std::max(1, static_cast<int>(std::ceil((b - a).Length() / step)));
      // Leaves out the end of the edge, which the next edge adds as its own start. A 10-pixel edge
      // with step 4 gives 3 points, at 0, 1/3 and 2/3.
      for (int j = 0; j < pieces; ++j) {
        Vec2 p = Lerp(a, b, static_cast<float>(j) / pieces);
        // Sampling the noise at the point itself keeps shared edges of neighbouring shapes
        // together.
        float dx = noise.At(p.x / 37.0f, p.y / 37.0f) * 2 - 1;
        // Reads the noise at a shifted place so that the y offset does not simply copy the x
        // offset.
        float dy = noise.At(p.x / 37.0f + 51.7f, p.y / 37.0f - 23.1f) * 2 - 1;
        wobbled.push_back(p + Vec2{dx, dy} * amplitude);
      }
    }
    result.contours_.push_back(std::move(wobbled));
  }
  return result;
}

Path Path::Rectangle(Vec2 corner, Vec2 size) {
  return Polygon(
      {corner, {corner.x + size.x, corner.y}, corner + size, {corner.x, corner.y + size.y}});
}

Path Path::Ellipse(Vec2 centre, float radius_x, float radius_y) {
  // Sized by a circle of the larger radius: radius 10 gives 62.8 / 2, rounded up to 32 pieces.
  int pieces = PiecesFor(2 * 3.14159265f * std::max(radius_x, radius_y));
  std::vector<Vec2> points;
  for (int i = 0; i < pieces; ++i) {
    float angle = 2 * 3.14159265f * i / pieces;
    points.push_back(
        {centre.x + radius_x * std::cos(angle), centre.y + radius_y * std::sin(angle)});
  }
  Path path;
  path.AddContour(points);
  return path;
}

Path Path::Polygon(const std::vector<Vec2>& points) {
  Path path;
  path.AddContour(points);
  return path;
}

// A Catmull-Rom spline, passing through every given point. Two points give a straight line cut
// into steps, fewer come back unchanged; step must be above zero.
std::vector<Vec2> Path::Smooth(const std::vector<Vec2>& points, float step) {
  if (points.size() < 3) {
    if (points.size() < 2)
      return points;
    std::vector<Vec2> line;
    int pieces = std::max(1, static_cast<int>(std::ceil((points[1] - points[0]).Length() / step)));
    for (int i = 0; i <= pieces; ++i)
      line.push_back(Lerp(points[0], points[1], static_cast<float>(i) / pieces));
    return line;
  }
  std::vector<Vec2> curve{points.front()};
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // End tangents mirror the neighbouring point so the curve starts and stops straight.
    Vec2 p0 = i == 0 ? points[0] * 2 - points[1] : points[i - 1];
    Vec2 p1 = points[i], p2 = points[i + 1];
    Vec2 p3 = i + 2 < points.size() ? points[i + 2] : points[i + 1] * 2 - points[i];
    int pieces = std::max(1, static_cast<int>(std::ceil((p2 - p1).Length() / step)));
    for (int j = 1; j <= pieces; ++j) {
      float t = static_cast<float>(j) / pieces, t2 = t * t, t3 = t2 * t;
      // At t = 1 the terms add up to twice p2, halved to p2 itself, so each span ends where the
      // next begins and j can start at 1.
      curve.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                       (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                      0.5f);
    }
  }
  return curve;
}

}  // namespace assetgen
