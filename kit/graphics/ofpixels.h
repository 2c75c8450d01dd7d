#pragma once
// 8-bit pixels in memory, rows from the top, channels interleaved.
//
//   ofPixels pixels;
//   pixels.allocate(64, 64, OF_IMAGE_COLOR_ALPHA);     // transparent black
//   pixels.setColor(3, 4, ofColor::red);
//   ofColor c = pixels.getColor(3, 4);
//   ofPixels half;
//   pixels.cropTo(half, 0, 0, 64, 32);

#include <cstddef>
#include <vector>

#include "kit/graphics/ofimagetype.h"
#include "kit/math/ofcolor.h"

class ofPixels {
 public:
  // Zero-filled; channels 1 to 4.
  void allocate(int w, int h, int channels);
  void allocate(int w, int h, ofImageType type);
  void setFromPixels(const unsigned char* data, int w, int h, int channels);
  void setFromPixels(const unsigned char* data, int w, int h, ofImageType type);
  void clear();
  bool isAllocated() const { return !data_.empty(); }

  unsigned char* getPixels() { return data_.data(); }
  const unsigned char* getPixels() const { return data_.data(); }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getNumChannels() const { return channels_; }
  ofImageType getImageType() const;
  std::size_t size() const { return data_.size(); }
  unsigned char& operator[](std::size_t i) { return data_[i]; }
  unsigned char operator[](std::size_t i) const { return data_[i]; }

  // Grey pixels read as grey, missing alpha as 255; outside the picture: transparent black.
  ofColor getColor(int x, int y) const;
  // Ignored outside the picture.
  void setColor(int x, int y, const ofColor& color);

  // The part (x, y, w, h), clipped to the picture.
  void cropTo(ofPixels& out, int x, int y, int w, int h) const;
  void mirror(bool vertically, bool horizontally);

 private:
  std::vector<unsigned char> data_;
  int width_ = 0;
  int height_ = 0;
  int channels_ = 0;
};

ofImageType ofImageTypeFromChannels(int channels);
int ofChannelsFromImageType(ofImageType type);
