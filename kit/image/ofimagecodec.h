#pragma once
// Reading and writing PNG files through libspng, with its limits on a picture's size and
// on its chunks set, so that a damaged or hostile file is refused before memory is set
// aside for what its header claims. Needs no GL context and is safe to call from several
// threads at once.
//
//   ofPixels pixels;
//   std::string error;
//   if (!ofImageCodec::load("data/card.png", pixels, error)) ofLogLine("image", error);
//   ofImageCodec::save("/tmp/copy.png", pixels, error);

#include <string>

#include "kit/graphics/ofpixels.h"

class ofImageCodec {
 public:
  // Any PNG (palette, grey, 16-bit, interlaced, with transparency), always as 8-bit RGBA.
  // False with a one-line reason naming the file: also for a file that is not a regular
  // one, and for a picture over 8192 pixels on a side or of more than 16 million pixels.
  static bool load(const std::string& path, ofPixels& pixels, std::string& error);
  // As PNG whatever the name. Every write and the close are checked: a file that could not
  // be written whole is removed, and the reason is given in one line.
  static bool save(const std::string& path, const ofPixels& pixels, std::string& error);
  // The PNG of the pixels (1 to 4 channels of 8 bits), or false with the reason.
  static bool encode(const unsigned char* data, int width, int height, int channels,
                     std::string& png, std::string& error);
};
