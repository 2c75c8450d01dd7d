#pragma once
#include <cstdint>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/valuenoise.h"

namespace assetgen {

// The texture of a sheet of paper: slow mottling, fine grain, a few fibres and a faint
// darkening towards the corners, as a brightness factor around 1 for any colour.
//   Paper paper(11, 1024, 640);
//   paper.Lay(canvas, Colour{0.95f, 0.93f, 0.87f, 1});   // a plain sheet
//   canvas.Shade([&](int x, int y) { return sky.Scaled(paper.Tone(x, y)); });
class Paper {
 public:
  struct Style {
    float mottling = 0.05f;  // large soft blotches
    float grain = 0.035f;    // pixel-sized tooth
    float vignette = 0.07f;  // darkening at the corners
    int fibres = 260;        // faint hair-like strokes
  };

  Paper(std::uint32_t seed, Style style, int width, int height);
  Paper(std::uint32_t seed, int width, int height);

  float Tone(int x, int y) const;
  // Fills the canvas with the colour on this paper, fibres included.
  void Lay(Canvas& canvas, const Colour& colour) const;
  // Draws only the fibres, for grounds painted with Tone.
  void Fibres(Canvas& canvas, const Colour& colour) const;

 private:
  std::uint32_t seed_;
  Style style_;
  int width_, height_;
  ValueNoise blotches_, grain_;
};

}  // namespace assetgen
