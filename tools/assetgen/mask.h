#pragma once
#include <vector>

namespace assetgen {

// Coverage in [0, 1] over a rectangle of pixels (origin x0, y0 on the picture). Shapes
// rasterise to masks; masks combine like stencils and are painted onto a canvas.
//   Mask leaf = Rasterizer::Fill(leaf_path, 1024, 640);
//   Mask inside = leaf.Intersected(Rasterizer::Fill(tile_path, 1024, 640));
class Mask {
 public:
  Mask() = default;
  Mask(int x0, int y0, int width, int height);

  int X0() const { return x0_; }
  int Y0() const { return y0_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }

  // Coverage at a picture pixel; 0 outside the rectangle.
  float At(int x, int y) const;
  // Local access, (0, 0) being the rectangle's corner.
  float& Local(int x, int y) { return coverage_[static_cast<std::size_t>(y) * width_ + x]; }
  float Local(int x, int y) const { return coverage_[static_cast<std::size_t>(y) * width_ + x]; }

  // Takes the larger coverage of the two inside this mask's own rectangle.
  void Merge(const Mask& other);
  Mask Intersected(const Mask& other) const;  // coverage multiplied
  Mask Subtracted(const Mask& other) const;   // this where other does not cover

 private:
  int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0;
  std::vector<float> coverage_;
};

}  // namespace assetgen
