#pragma once
// Reading and writing picture files (stb_image, stb_image_write). Needs no GL context and
// is safe to call from several threads at once.
//
//   ofPixels pixels;
//   std::string error;
//   if (!ofImageCodec::load("data/card.png", pixels, error)) std::cerr << error << '\n';
//   ofImageCodec::save("/tmp/copy.png", pixels, error);

#include <string>

#include "kit/image/ofpixels.h"

class ofImageCodec {
 public:
  // PNG, always as RGBA. False with a one-line reason naming the file (also for pictures
  // over 8192 pixels on a side).
  static bool load(const std::string& path, ofPixels& pixels, std::string& error);
  // PNG, or BMP, TGA, JPG when the name ends so. False with a one-line reason.
  static bool save(const std::string& path, const ofPixels& pixels, std::string& error);
};
