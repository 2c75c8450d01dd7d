#pragma once
// A 3-component float vector: points (z = 0 on screen and in the game's world), normals and
// rotation axes. ofPoint is the same type.
//
//   ofVec3f n = ofVec3f(0, 0, 1).rotated(30, ofVec3f(1, 0, 0));  // (0, -0.5, 0.866)
//   ofVec3f p = ofVec3f(mouseX, mouseY) * inverseView;           // row vector times matrix
//   float d = n.dot(light);

#include <ostream>

class ofVec2f;
class ofMatrix4x4;

class ofVec3f {
 public:
  float x = 0;
  float y = 0;
  float z = 0;

  ofVec3f() = default;
  ofVec3f(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  // z = 0.
  ofVec3f(const ofVec2f& v);

  float& operator[](int i) { return (&x)[i]; }
  float operator[](int i) const { return (&x)[i]; }

  bool operator==(const ofVec3f& v) const { return x == v.x && y == v.y && z == v.z; }
  bool operator!=(const ofVec3f& v) const { return !(*this == v); }
  // True when every component differs by at most tolerance.
  bool match(const ofVec3f& v, float tolerance = 0.0001f) const;

  ofVec3f operator+(const ofVec3f& v) const { return {x + v.x, y + v.y, z + v.z}; }
  ofVec3f operator-(const ofVec3f& v) const { return {x - v.x, y - v.y, z - v.z}; }
  ofVec3f operator*(const ofVec3f& v) const { return {x * v.x, y * v.y, z * v.z}; }
  ofVec3f operator/(const ofVec3f& v) const { return {x / v.x, y / v.y, z / v.z}; }
  ofVec3f operator+(float f) const { return {x + f, y + f, z + f}; }
  ofVec3f operator-(float f) const { return {x - f, y - f, z - f}; }
  ofVec3f operator*(float f) const { return {x * f, y * f, z * f}; }
  ofVec3f operator/(float f) const { return {x / f, y / f, z / f}; }
  ofVec3f operator-() const { return {-x, -y, -z}; }
  ofVec3f& operator+=(const ofVec3f& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  ofVec3f& operator-=(const ofVec3f& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  ofVec3f& operator*=(const ofVec3f& v) {
    x *= v.x;
    y *= v.y;
    z *= v.z;
    return *this;
  }
  ofVec3f& operator/=(const ofVec3f& v) {
    x /= v.x;
    y /= v.y;
    z /= v.z;
    return *this;
  }
  ofVec3f& operator+=(float f) {
    x += f;
    y += f;
    z += f;
    return *this;
  }
  ofVec3f& operator-=(float f) {
    x -= f;
    y -= f;
    z -= f;
    return *this;
  }
  ofVec3f& operator*=(float f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
  }
  ofVec3f& operator/=(float f) {
    x /= f;
    y /= f;
    z /= f;
    return *this;
  }
  // The point as a row vector times m, divided by the resulting w (m.preMult(*this)).
  ofVec3f operator*(const ofMatrix4x4& m) const;
  ofVec3f& operator*=(const ofMatrix4x4& m);

  float length() const;
  float lengthSquared() const { return x * x + y * y + z * z; }
  float distance(const ofVec3f& v) const;
  float dot(const ofVec3f& v) const { return x * v.x + y * v.y + z * v.z; }
  ofVec3f getCrossed(const ofVec3f& v) const;
  // Unsigned angle in degrees between the two vectors.
  float angle(const ofVec3f& v) const;

  // A zero vector stays zero.
  ofVec3f getNormalized() const;
  ofVec3f normalized() const { return getNormalized(); }
  ofVec3f& normalize();
  ofVec3f getScaled(float length) const;
  ofVec3f& scale(float length);
  ofVec3f getLimited(float max) const;
  ofVec3f& limit(float max);
  ofVec3f getInterpolated(const ofVec3f& target, float amount) const;

  // Rotation by angle degrees about axis (any length), right-handed.
  ofVec3f getRotated(float angle, const ofVec3f& axis) const;
  ofVec3f rotated(float angle, const ofVec3f& axis) const { return getRotated(angle, axis); }
  ofVec3f getRotatedRad(float angle, const ofVec3f& axis) const;
  ofVec3f& rotate(float angle, const ofVec3f& axis);
};

using ofPoint = ofVec3f;

// Prints "x, y, z".
std::ostream& operator<<(std::ostream& out, const ofVec3f& v);
