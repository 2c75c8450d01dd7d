#pragma once
// A 2-component float vector: positions, velocities and directions in the plane.
//
//   ofVec2f v(3, 4);
//   float l = v.length();                 // 5
//   ofVec2f u = v.getNormalized() * 2.f;  // (1.2, 1.6)
//   ofVec2f r = ofVec2f(1, 0).getRotated(90);  // (0, 1): degrees, counter-clockwise

#include <ostream>

class ofVec3f;

class ofVec2f {
 public:
  float x = 0;
  float y = 0;

  ofVec2f() = default;
  ofVec2f(float x, float y) : x(x), y(y) {}
  // Drops z.
  ofVec2f(const ofVec3f& v);

  float& operator[](int i) { return (&x)[i]; }
  float operator[](int i) const { return (&x)[i]; }

  bool operator==(const ofVec2f& v) const { return x == v.x && y == v.y; }
  bool operator!=(const ofVec2f& v) const { return !(*this == v); }
  // True when every component differs by at most tolerance.
  bool match(const ofVec2f& v, float tolerance = 0.0001f) const;

  ofVec2f operator+(const ofVec2f& v) const { return {x + v.x, y + v.y}; }
  ofVec2f operator-(const ofVec2f& v) const { return {x - v.x, y - v.y}; }
  ofVec2f operator*(const ofVec2f& v) const { return {x * v.x, y * v.y}; }
  ofVec2f operator/(const ofVec2f& v) const { return {x / v.x, y / v.y}; }
  ofVec2f operator+(float f) const { return {x + f, y + f}; }
  ofVec2f operator-(float f) const { return {x - f, y - f}; }
  ofVec2f operator*(float f) const { return {x * f, y * f}; }
  ofVec2f operator/(float f) const { return {x / f, y / f}; }
  ofVec2f operator-() const { return {-x, -y}; }
  ofVec2f& operator+=(const ofVec2f& v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  ofVec2f& operator-=(const ofVec2f& v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  ofVec2f& operator*=(const ofVec2f& v) {
    x *= v.x;
    y *= v.y;
    return *this;
  }
  ofVec2f& operator/=(const ofVec2f& v) {
    x /= v.x;
    y /= v.y;
    return *this;
  }
  ofVec2f& operator+=(float f) {
    x += f;
    y += f;
    return *this;
  }
  ofVec2f& operator-=(float f) {
    x -= f;
    y -= f;
    return *this;
  }
  ofVec2f& operator*=(float f) {
    x *= f;
    y *= f;
    return *this;
  }
  ofVec2f& operator/=(float f) {
    x /= f;
    y /= f;
    return *this;
  }

  float length() const;
  float lengthSquared() const { return x * x + y * y; }
  float distance(const ofVec2f& v) const;
  float dot(const ofVec2f& v) const { return x * v.x + y * v.y; }
  // Signed angle in degrees from this vector to v, in (-180, 180].
  float angle(const ofVec2f& v) const;

  // A zero vector stays zero.
  ofVec2f getNormalized() const;
  ofVec2f normalized() const { return getNormalized(); }
  ofVec2f& normalize();
  // Same direction, the given length.
  ofVec2f getScaled(float length) const;
  ofVec2f& scale(float length);
  // Shortened to at most max, direction kept.
  ofVec2f getLimited(float max) const;
  ofVec2f& limit(float max);
  ofVec2f getInterpolated(const ofVec2f& target, float amount) const;

  // Rotation by angle degrees, counter-clockwise for y up.
  ofVec2f getRotated(float angle) const;
  ofVec2f rotated(float angle) const { return getRotated(angle); }
  ofVec2f getRotatedRad(float angle) const;
  ofVec2f& rotate(float angle);
};

// Prints "x, y".
std::ostream& operator<<(std::ostream& out, const ofVec2f& v);
