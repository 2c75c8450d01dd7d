/*
 * Works out true edges for rectangles whose width or height may be negative, so that the hit test
 * and the union can rely on them.
 */
#include "kit/math/ofrectangle.h"

#include <algorithm>

void ofRectangle::set(float newX, float newY, float newWidth, float newHeight) {
  *this = ofRectangle(newX, newY, newWidth, newHeight);
}

// With x 10 and width -4 the edges are 6 and 10.
float ofRectangle::getMinX() const {
  return std::min(x, x + width);
}
float ofRectangle::getMaxX() const {
  return std::max(x, x + width);
}
float ofRectangle::getMinY() const {
  return std::min(y, y + height);
}
float ofRectangle::getMaxY() const {
  return std::max(y, y + height);
}

bool ofRectangle::inside(float px, float py) const {
  return px >= getMinX() && px <= getMaxX() && py >= getMinY() && py <= getMaxY();
}

// An empty rectangle still counts as a point, so a default one pulls (0, 0) into the union.
ofRectangle ofRectangle::getUnion(const ofRectangle& other) const {
  float left = std::min(getMinX(), other.getMinX());
  float top = std::min(getMinY(), other.getMinY());
  return {left, top, std::max(getMaxX(), other.getMaxX()) - left,
          std::max(getMaxY(), other.getMaxY()) - top};
}

std::ostream& operator<<(std::ostream& out, const ofRectangle& r) {
  return out << r.x << ", " << r.y << ", " << r.width << ", " << r.height;
}
