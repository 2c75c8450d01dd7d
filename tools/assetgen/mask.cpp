/*
 * Stores coverage row by row in a rectangle placed on the picture, and combines such rectangles
 * pixel by pixel. Each operation keeps this mask's rectangle and matches the other by picture
 * position, so the two may differ in size and origin.
 */
#include "tools/assetgen/mask.h"

#include <algorithm>

namespace assetgen {

// Negative sizes become zero, giving an empty mask.
Mask::Mask(int x0, int y0, int width, int height)
    : x0_(x0),
      y0_(y0),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      coverage_(static_cast<std::size_t>(width_) * height_, 0.0f) {}

float Mask::At(int x, int y) const {
  x -= x0_;
  y -= y0_;
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return 0;
  return Local(x, y);
}

// Visits just the shared rectangle; masks that do not meet leave the loops empty.
void Mask::Merge(const Mask& other) {
  int x0 = std::max(x0_, other.x0_), y0 = std::max(y0_, other.y0_);
  int x1 = std::min(x0_ + width_, other.x0_ + other.width_),
      y1 = std::min(y0_ + height_, other.y0_ + other.height_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float& cell = Local(x - x0_, y - y0_);
      cell = std::max(cell, other.Local(x - other.x0_, y - other.y0_));
    }
}

Mask Mask::Intersected(const Mask& other) const {
  Mask result(x0_, y0_, width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      result.Local(x, y) = Local(x, y) * other.At(x0_ + x, y0_ + y);
  return result;
}

// Outside the other mask At gives 0, so coverage there is multiplied by 1 and stays.
Mask Mask::Subtracted(const Mask& other) const {
  Mask result(x0_, y0_, width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      result.Local(x, y) = Local(x, y) * (1 - other.At(x0_ + x, y0_ + y));
  return result;
}

}  // namespace assetgen
