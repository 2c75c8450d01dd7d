#pragma once
#include <cstdint>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/path.h"

namespace assetgen {

// A watercolour wash: pigment laid unevenly inside a shape whose edge wanders a little,
// with the darker rim that drying pigment leaves along the edge.
//   Wash sky(Colour{0.36f, 0.53f, 0.69f, 0.5f}, 4);
//   sky.Lay(canvas, Path::Rectangle({0, 0}, {1024, 300}));
class Wash {
 public:
  Wash(Colour pigment, std::uint32_t seed, Canvas::Blend blend = Canvas::Blend::kMultiply);
  // How dark the rim is, relative to the pigment (0 for none).
  Wash& Rim(float amount);
  void Lay(Canvas& canvas, const Path& shape) const;

 private:
  Colour pigment_;
  std::uint32_t seed_;
  Canvas::Blend blend_;
  float rim_ = 0.6f;
};

}  // namespace assetgen
