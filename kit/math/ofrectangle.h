#pragma once
// An axis-aligned rectangle: corner (x, y) and size, y down on screen.
//
//   ofRectangle box = font.getStringBoundingBox("Hello", 20, 40);
//   if (box.inside(mouseX, mouseY)) { ... }

#include <ostream>

#include "kit/math/ofvec3f.h"

class ofRectangle {
 public:
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  ofRectangle() = default;
  ofRectangle(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}

  void set(float x, float y, float width, float height);
  float getWidth() const { return width; }
  float getHeight() const { return height; }
  // Edges, whichever way round width and height are given.
  float getMinX() const;
  float getMaxX() const;
  float getMinY() const;
  float getMaxY() const;
  ofVec3f getCenter() const { return {x + width / 2, y + height / 2, 0}; }
  // Edges count as inside.
  bool inside(float px, float py) const;
  // The smallest rectangle holding both.
  ofRectangle getUnion(const ofRectangle& other) const;

  bool operator==(const ofRectangle& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
  bool operator!=(const ofRectangle& o) const { return !(*this == o); }
};

// Prints "x, y, width, height".
std::ostream& operator<<(std::ostream& out, const ofRectangle& r);
