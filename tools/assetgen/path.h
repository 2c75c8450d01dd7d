#pragma once
#include <vector>

#include "tools/assetgen/vec2.h"

namespace assetgen {

class ValueNoise;

// A filled shape: closed contours of points in picture pixels, filled by the non-zero rule
// (holes run the other way round). Curves are flattened when they are added.
//   Path leaf; leaf.MoveTo({0, 0}); leaf.CubicTo({10, -8}, {30, -8}, {40, 0}); leaf.LineTo({0, 0});
//   Path disc = Path::Ellipse({50, 50}, 20, 20);
class Path {
 public:
  void MoveTo(Vec2 point);
  void LineTo(Vec2 point);
  void QuadTo(Vec2 control, Vec2 end);
  void CubicTo(Vec2 control1, Vec2 control2, Vec2 end);
  void AddContour(const std::vector<Vec2>& points);
  void Append(const Path& other);

  const std::vector<std::vector<Vec2>>& Contours() const { return contours_; }
  bool Empty() const { return contours_.empty(); }

  // A copy moved by offset, then scaled by factor about the origin.
  Path Transformed(Vec2 offset, float scale) const;
  // A copy turned about centre (positive turns clockwise on screen).
  Path Rotated(Vec2 centre, float radians) const;
  // A copy with every edge cut into pieces of at most step pixels, each point pushed by
  // smooth noise up to amplitude pixels: a shape cut by hand.
  Path Wobbled(const ValueNoise& noise, float amplitude, float step) const;

  static Path Rectangle(Vec2 corner, Vec2 size);
  static Path Ellipse(Vec2 centre, float radius_x, float radius_y);
  static Path Polygon(const std::vector<Vec2>& points);
  // The Catmull-Rom curve through points, sampled about every step pixels (end points kept).
  static std::vector<Vec2> Smooth(const std::vector<Vec2>& points, float step);

 private:
  std::vector<Vec2>& Current();
  std::vector<std::vector<Vec2>> contours_;
};

}  // namespace assetgen
