#pragma once
// A picture: pixels in memory plus their texture. Loading reads PNG as RGBA from the data
// folder. A missing, corrupt or oversized file (over 8192 pixels on a side) prints one line
// on stderr and leaves the image empty; an empty image draws nothing.
// Once drawn, an image whose pixels were never asked for lets its own copy go, since the
// texture holds them: most pictures are only ever drawn. Asking for them later (getPixelsRef,
// getPixels, getColor, setColor, saveImage, cropFrom, a copy) reads them back from the
// texture, and from then on they are kept. Such a picture does not outlive its window.
//
//   ofImage card;
//   card.loadImage("3.png");                          // data/3.png
//   ofImage top;
//   top.cropFrom(card, 0, 0, 1024, 320);
//   top.reloadTexture();
//   ofSetColor(255);
//   top.draw(0, 0);
//   top.draw(0, 640, 1024, -320);                     // negative height: upside down

#include <string>

#include "kit/graphics/ofimagetype.h"
#include "kit/graphics/ofpixels.h"
#include "kit/graphics/oftexture.h"
#include "kit/math/ofcolor.h"
#include "kit/math/ofvec3f.h"

class ofImage {
 public:
  ofImage() = default;
  explicit ofImage(const std::string& fileName);
  // Copies the pixels; the copy gets a texture of its own.
  ofImage(const ofImage& other);
  ofImage& operator=(const ofImage& other);
  ofImage(ofImage&& other) noexcept;
  ofImage& operator=(ofImage&& other) noexcept;

  bool loadImage(const std::string& fileName);
  // PNG (or BMP, TGA, JPG by the name's extension) in the data folder; false with one line
  // on stderr when it cannot be written.
  bool saveImage(const std::string& fileName) const;

  void allocate(int w, int h, ofImageType type);
  void clear();
  void setFromPixels(const unsigned char* pixels, int w, int h, ofImageType type);
  void setFromPixels(const ofPixels& pixels);
  // The part (x, y, w, h) of other, clipped to it; the texture follows.
  void cropFrom(const ofImage& other, int x, int y, int w, int h);
  // Kit extension: shows a texture as it is (an ofFbo's, say) without a copy through
  // memory; the pixels are read back from it only when asked for.
  void setFromTexture(const ofTexture& texture);
  // Uploads the pixels to the texture (after changing them through getPixelsRef).
  void reloadTexture();
  void update() { reloadTexture(); }

  ofPixels& getPixelsRef() { return pixels(); }
  const ofPixels& getPixelsRef() const { return pixels(); }
  unsigned char* getPixels() { return pixels().getPixels(); }
  ofTexture& getTextureReference();
  ofColor getColor(int x, int y) const { return pixels().getColor(x, y); }
  void setColor(int x, int y, const ofColor& color) { pixels().setColor(x, y, color); }

  float getWidth() const {
    return static_cast<float>(pixelsInTexture_ ? width_ : pixels_.getWidth());
  }
  float getHeight() const {
    return static_cast<float>(pixelsInTexture_ ? height_ : pixels_.getHeight());
  }
  ofImageType getImageType() const {
    return ofImageTypeFromChannels(pixelsInTexture_ ? channels_ : pixels_.getNumChannels());
  }
  bool isAllocated() const { return pixelsInTexture_ || pixels_.isAllocated(); }

  void draw(float x, float y) const;
  void draw(float x, float y, float w, float h) const;
  void draw(float x, float y, float z, float w, float h) const;
  // The part (sx, sy, sw, sh) of the picture, in its pixels, into (x, y, w, h).
  void drawSubsection(float x, float y, float w, float h, float sx, float sy, float sw,
                      float sh) const;

 private:
  // The texture follows the pixels lazily, so images can be made before a window exists.
  const ofTexture& texture() const;
  // The pixels in memory again (read back from the texture if they were let go), kept from
  // now on.
  ofPixels& pixels() const;
  // Lets the pixels go once the texture holds them, unless they were asked for.
  void releasePixels() const;

  mutable ofPixels pixels_;
  mutable ofTexture texture_;
  mutable bool textureStale_ = false;
  // Only the texture holds the pixels; their size and channels are kept here.
  mutable bool pixelsInTexture_ = false;
  mutable bool keepPixels_ = false;
  mutable int width_ = 0;
  mutable int height_ = 0;
  mutable int channels_ = 0;
};

// A picture from the data folder as pixels only, with no texture, so any thread may read one.
// A missing, corrupt or oversized file prints one line on stderr (written whole, beside other
// threads' output) and leaves the pixels empty.
//
//   ofPixels card;
//   if (ofLoadImage(card, "3.png")) image.setFromPixels(card);
bool ofLoadImage(ofPixels& pixels, const std::string& fileName);
