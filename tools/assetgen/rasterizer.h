#pragma once
#include <vector>

#include "tools/assetgen/mask.h"
#include "tools/assetgen/path.h"

namespace assetgen {

// Turns geometry into anti-aliased coverage, clipped to a picture of width x height.
//   Mask disc = Rasterizer::Fill(Path::Ellipse({100, 100}, 30, 30), 1024, 640);
//   Mask line = Rasterizer::Stroke({{0, 0}, {50, 20}}, {2.0f, 0.5f}, 1024, 640);
class Rasterizer {
 public:
  // Exact area coverage of the path's inside (non-zero rule).
  static Mask Fill(const Path& path, int width, int height);
  // The union of round-capped pieces between consecutive points, the radius blending
  // from each point's value to the next one's.
  static Mask Stroke(const std::vector<Vec2>& points, const std::vector<float>& radii, int width,
                     int height);
};

}  // namespace assetgen
