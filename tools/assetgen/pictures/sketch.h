#pragma once
#include <cstdint>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/path.h"

// Small drawing helpers the pictures share.
namespace assetgen::sketch {

// The coverage of a path on this canvas.
Mask Cover(const Canvas& canvas, const Path& path);
void Fill(Canvas& canvas, const Path& path, const Colour& colour,
          Canvas::Blend blend = Canvas::Blend::kOver);
void Disc(Canvas& canvas, Vec2 centre, float radius, const Colour& colour);
// Points along an elliptical arc from angle `from` to `to` (radians, clockwise on screen).
std::vector<Vec2> Arc(Vec2 centre, float radius_x, float radius_y, float from, float to,
                      int pieces = 48);
// A hill line across the picture: base_y plus smooth noise of the given amplitude and
// wavelength, sampled every 8 pixels from x = -16 to width + 16.
std::vector<Vec2> Ridge(float base_y, float amplitude, float wavelength, std::uint32_t seed,
                        int width);
// The shape under a ridge line down to the bottom edge.
Path Below(const std::vector<Vec2>& ridge, int height);
// A leafy outline: an ellipse whose edge swells into `lobes` round lobes, `depth` deep.
Path Foliage(Vec2 centre, Vec2 radius, int lobes, float depth, std::uint32_t seed);
// A soft round glow: colour fading from the centre to nothing at radius.
void Glow(Canvas& canvas, Vec2 centre, float radius, const Colour& colour);

}  // namespace assetgen::sketch
