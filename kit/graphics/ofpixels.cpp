/*
 * Stores a picture as one tightly packed byte array, where pixel (x, y) starts at (y * width + x)
 * * channels. Allocation sets the size and the array together, and clear zeroes both, so an empty
 * picture fails every bounds check. Cropping and mirroring move whole pixels or rows and never
 * look at what the channels mean.
 */
#include "kit/graphics/ofpixels.h"

#include <algorithm>
#include <cstring>

ofImageType ofImageTypeFromChannels(int channels) {
  switch (channels) {
    case 1:
      return OF_IMAGE_GRAYSCALE;
    case 3:
      return OF_IMAGE_COLOR;
    default:
      // Two channels also land here, so a grey and alpha picture reports a four-channel type; use
      // the channel count to size buffers.
      return OF_IMAGE_COLOR_ALPHA;
  }
}

int ofChannelsFromImageType(ofImageType type) {
  switch (type) {
    case OF_IMAGE_GRAYSCALE:
      return 1;
    case OF_IMAGE_COLOR:
      return 3;
    default:
      return 4;
  }
}

void ofPixels::allocate(int w, int h, int channels) {
  // A size or channel count out of range leaves the picture empty instead of keeping the old one.
  if (w <= 0 || h <= 0 || channels < 1 || channels > 4) {
    clear();
    return;
  }
  width_ = w;
  height_ = h;
  channels_ = channels;
  // The cast comes first so that the product is computed in size_t and not in int.
  data_.assign(static_cast<std::size_t>(w) * h * channels, 0);
}

void ofPixels::allocate(int w, int h, ofImageType type) {
  allocate(w, h, ofChannelsFromImageType(type));
}

// The source must hold w * h * channels bytes without row padding, and must not be this picture's
// own buffer, which allocate zeroes before the copy.
void ofPixels::setFromPixels(const unsigned char* data, int w, int h, int channels) {
  allocate(w, h, channels);
  if (isAllocated())
    std::memcpy(data_.data(), data, data_.size());
}

void ofPixels::setFromPixels(const unsigned char* data, int w, int h, ofImageType type) {
  setFromPixels(data, w, h, ofChannelsFromImageType(type));
}

void ofPixels::clear() {
  data_.clear();
  data_.shrink_to_fit();
  width_ = height_ = channels_ = 0;
}

ofImageType ofPixels::getImageType() const {
  return ofImageTypeFromChannels(channels_);
}

ofColor ofPixels::getColor(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return ofColor(0, 0);
  const unsigned char* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * channels_];
  switch (channels_) {
    case 1:
      return ofColor(p[0]);
    case 2:
      return ofColor(p[0], p[1]);
    case 3:
      return ofColor(p[0], p[1], p[2]);
    default:
      return ofColor(p[0], p[1], p[2], p[3]);
  }
}

void ofPixels::setColor(int x, int y, const ofColor& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return;
  unsigned char* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * channels_];
  switch (channels_) {
    case 1:
      p[0] = color.r;
      break;
    case 2:
      // Grey layouts keep only the red component, with no weighting of green and blue.
      p[0] = color.r;
      p[1] = color.a;
      break;
    case 3:
      p[0] = color.r;
      p[1] = color.g;
      p[2] = color.b;
      break;
    default:
      p[0] = color.r;
      p[1] = color.g;
      p[2] = color.b;
      p[3] = color.a;
      break;
  }
}

void ofPixels::cropTo(ofPixels& out, int x, int y, int w, int h) const {
  int left = std::max(0, x), top = std::max(0, y);
  // With width 64, x = -10 and w = 30 the columns kept are 0 to 19: the part outside is cut off,
  // not shifted or padded.
  int right = std::min(width_, x + w), bottom = std::min(height_, y + h);
  if (right <= left || bottom <= top) {
    out.clear();
    return;
  }
  // Built apart and moved at the end, so out may be the picture being cropped.
  ofPixels crop;
  crop.allocate(right - left, bottom - top, channels_);
  std::size_t rowBytes = static_cast<std::size_t>(crop.width_) * channels_;
  for (int row = 0; row < crop.height_; ++row) {
    const unsigned char* from =
        &data_[(static_cast<std::size_t>(top + row) * width_ + left) * channels_];
    std::memcpy(&crop.data_[row * rowBytes], from, rowBytes);
  }
  out = std::move(crop);
}

void ofPixels::mirror(bool vertically, bool horizontally) {
  std::size_t rowBytes = static_cast<std::size_t>(width_) * channels_;
  if (vertically) {
    // Stopping at half the height swaps each pair once; going on would undo it. An odd middle row
    // stays put.
    for (int row = 0; row < height_ / 2; ++row) {
      std::swap_ranges(data_.begin() + row * rowBytes, data_.begin() + (row + 1) * rowBytes,
                       data_.begin() + (height_ - 1 - row) * rowBytes);
    }
  }
  if (horizontally) {
    for (int row = 0; row < height_; ++row) {
      for (int left = 0, right = width_ - 1; left < right; ++left, --right) {
        // Swaps all the channels of a pixel together, which keeps their order.
        std::swap_ranges(data_.begin() + row * rowBytes + left * channels_,
                         data_.begin() + row * rowBytes + (left + 1) * channels_,
                         data_.begin() + row * rowBytes + right * channels_);
      }
    }
  }
}
