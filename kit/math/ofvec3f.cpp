/*
 * Does the 3D vector work that needs roots, trigonometry or a matrix. The get functions return new
 * vectors, and their in-place partners assign those back. Products with a matrix are left to
 * ofMatrix4x4::preMult, which treats the vector as a row.
 */
#include "kit/math/ofvec3f.h"

#include <algorithm>
#include <cmath>

#include "kit/math/ofmath.h"
#include "kit/math/ofmatrix4x4.h"
#include "kit/math/ofvec2f.h"

ofVec3f::ofVec3f(const ofVec2f& v) : x(v.x), y(v.y), z(0) {}

bool ofVec3f::match(const ofVec3f& v, float tolerance) const {
  return std::fabs(x - v.x) <= tolerance && std::fabs(y - v.y) <= tolerance &&
         std::fabs(z - v.z) <= tolerance;
}

ofVec3f ofVec3f::operator*(const ofMatrix4x4& m) const {
  return m.preMult(*this);
}

ofVec3f& ofVec3f::operator*=(const ofMatrix4x4& m) {
  return *this = m.preMult(*this);
}

float ofVec3f::length() const {
  return std::sqrt(lengthSquared());
}

float ofVec3f::distance(const ofVec3f& v) const {
  return (*this - v).length();
}

// Right-handed and order-dependent: x cross y is z, y cross x is -z.
ofVec3f ofVec3f::getCrossed(const ofVec3f& v) const {
  return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

float ofVec3f::angle(const ofVec3f& v) const {
  float lengths = length() * v.length();
  // A zero vector has no direction, so the angle is given as 0 and the division below is avoided.
  if (lengths <= 0) {
    return 0;
  }
  // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
  // return NaN.
  return ofRadToDeg(std::acos(std::clamp(dot(v) / lengths, -1.f, 1.f)));
}

ofVec3f ofVec3f::getNormalized() const {
  float l = length();
  return l > 0 ? *this / l : *this;
}

ofVec3f& ofVec3f::normalize() {
  return *this = getNormalized();
}

ofVec3f ofVec3f::getScaled(float newLength) const {
  return getNormalized() * newLength;
}

ofVec3f& ofVec3f::scale(float newLength) {
  return *this = getScaled(newLength);
}

ofVec3f ofVec3f::getLimited(float max) const {
  return lengthSquared() > max * max ? getScaled(max) : *this;
}

ofVec3f& ofVec3f::limit(float max) {
  return *this = getLimited(max);
}

ofVec3f ofVec3f::getInterpolated(const ofVec3f& target, float amount) const {
  return *this * (1 - amount) + target * amount;
}

ofVec3f ofVec3f::getRotated(float angle, const ofVec3f& axis) const {
  return getRotatedRad(ofDegToRad(angle), axis);
}

// angle is in radians. axis needs a direction, as a zero one leaves k at zero and just the v cos
// term.
ofVec3f ofVec3f::getRotatedRad(float angle, const ofVec3f& axis) const {
  // Rodrigues: v cos + (k x v) sin + k (k . v)(1 - cos).
  ofVec3f k = axis.getNormalized();
  float c = std::cos(angle);
  float s = std::sin(angle);
  return *this * c + k.getCrossed(*this) * s + k * (k.dot(*this) * (1 - c));
}

ofVec3f& ofVec3f::rotate(float angle, const ofVec3f& axis) {
  return *this = getRotated(angle, axis);
}

std::ostream& operator<<(std::ostream& out, const ofVec3f& v) {
  return out << v.x << ", " << v.y << ", " << v.z;
}
