#pragma once
#include <cmath>

namespace assetgen {

// A point or direction in picture pixels (x right, y down).
//   Vec2 a{10, 20}; Vec2 b = a + Vec2{1, 0} * 3.0f; float d = (b - a).Length();
struct Vec2 {
  float x = 0;
  float y = 0;

  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const {
    float length = Length();
    return length > 0 ? Vec2{x / length, y / length} : Vec2{0, 0};
  }
  // The direction turned a quarter turn (clockwise on screen).
  Vec2 Perpendicular() const { return {-y, x}; }
  Vec2 Rotated(float radians) const {
    float c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
  }
};

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}

}  // namespace assetgen
