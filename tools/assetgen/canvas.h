#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/colour.h"
#include "tools/assetgen/mask.h"

namespace assetgen {

// A picture being painted: premultiplied floating-point RGBA, painted through masks.
//   Canvas canvas(1024, 640);   // transparent
//   canvas.Paint(Rasterizer::Fill(Path::Ellipse({512, 320}, 40, 40), 1024, 640), ink);
//   canvas.Save("disc.png", ink);
class Canvas {
 public:
  enum class Blend { kOver, kMultiply };
  using Shader = std::function<Colour(int x, int y)>;

  // A transparent canvas.
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Paint(const Mask& mask, const Colour& colour, Blend blend = Blend::kOver);
  // Like Paint, with the colour chosen per pixel.
  void PaintShaded(const Mask& mask, const Shader& shader, Blend blend = Blend::kOver);
  // Paints the shader over the whole canvas.
  void Shade(const Shader& shader, Blend blend = Blend::kOver);
  // Gives every opaque pixel the colour `change` makes of it (straight RGB in and out; alpha is
  // kept).
  using Change = std::function<Colour(int x, int y, const Colour& colour)>;
  void Regrade(const Change& change);

  // 8-bit straight RGBA, rows top to bottom. Fully transparent pixels take the matte's colour
  // so that filtering at the edges of a shape blends towards it instead of towards black.
  std::vector<std::uint8_t> Rgba8(const Colour& matte) const;
  // Writes the picture as a PNG; false (with a line on standard error) when it cannot.
  bool Save(const std::string& file, const Colour& matte) const;

 private:
  void BlendPixel(std::size_t index, const Colour& colour, float coverage, Blend blend);
  int width_, height_;
  std::vector<float> pixels_;  // r, g, b, a premultiplied, row by row
};

}  // namespace assetgen
