/*
 * Does the 2D vector work that needs square roots or trigonometry; the get functions return a new
 * vector, and their in-place partners assign that result back to this one.
 */
#include "kit/math/ofvec2f.h"

#include <cmath>

#include "kit/math/ofmath.h"
#include "kit/math/ofvec3f.h"

ofVec2f::ofVec2f(const ofVec3f& v) : x(v.x), y(v.y) {}

bool ofVec2f::match(const ofVec2f& v, float tolerance) const {
  return std::fabs(x - v.x) <= tolerance && std::fabs(y - v.y) <= tolerance;
}

float ofVec2f::length() const {
  return std::sqrt(lengthSquared());
}

float ofVec2f::distance(const ofVec2f& v) const {
  return (*this - v).length();
}

// Uses atan2 of the cross and dot products, so no lengths are needed and the sign gives the
// turning direction: (1, 0) to (0, 1) is 90, the reverse -90.
float ofVec2f::angle(const ofVec2f& v) const {
  return ofRadToDeg(std::atan2(x * v.y - y * v.x, x * v.x + y * v.y));
}

ofVec2f ofVec2f::getNormalized() const {
  float l = length();
  return l > 0 ? *this / l : *this;
}

ofVec2f& ofVec2f::normalize() {
  return *this = getNormalized();
}

ofVec2f ofVec2f::getScaled(float newLength) const {
  return getNormalized() * newLength;
}

ofVec2f& ofVec2f::scale(float newLength) {
  return *this = getScaled(newLength);
}

ofVec2f ofVec2f::getLimited(float max) const {
  // Comparing squares avoids a root for vectors already short enough: (3, 4) limited to 2.5 has 25
  // > 6.25 and becomes (1.5, 2).
  return lengthSquared() > max * max ? getScaled(max) : *this;
}

ofVec2f& ofVec2f::limit(float max) {
  return *this = getLimited(max);
}

ofVec2f ofVec2f::getInterpolated(const ofVec2f& target, float amount) const {
  return *this * (1 - amount) + target * amount;
}

ofVec2f ofVec2f::getRotated(float angle) const {
  return getRotatedRad(ofDegToRad(angle));
}

ofVec2f ofVec2f::getRotatedRad(float angle) const {
  float c = std::cos(angle);
  float s = std::sin(angle);
  return {x * c - y * s, x * s + y * c};
}

ofVec2f& ofVec2f::rotate(float angle) {
  return *this = getRotated(angle);
}

std::ostream& operator<<(std::ostream& out, const ofVec2f& v) {
  return out << v.x << ", " << v.y;
}
