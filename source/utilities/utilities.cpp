/*
 * Converts vectors component by component, with no change of scale or axes, and blends them.
 */
#include "utilities/utilities.h"

#include <algorithm>

b2Vec2 Box2dVector(const ofVec2f& vector) {
  return b2Vec2(vector.x, vector.y);
}

ofVec2f OpenFrameworksVector(const b2Vec2& vector) {
  return ofVec2f(vector.x, vector.y);
}

ofVec2f Lerp(const ofVec2f& a, const ofVec2f& b, float t) {
  // Unclamped, t = 1.5 would overshoot b by half the distance.
  t = std::clamp(t, 0.0f, 1.0f);
  return (1 - t) * a + t * b;
}

ofVec2f operator*(float factor, const ofVec2f& vector) {
  return vector * factor;
}
