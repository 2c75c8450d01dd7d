/*
 * Keeps a picture in memory, in a texture or in both, and moves it between them only when needed.
 * Loading, allocating, setting pixels and cropping fill pixels_, drop pixelsInTexture_ and call
 * reloadTexture(), which returns early while that flag is set. Drawing uploads through texture()
 * and then lets releasePixels() drop the memory copy; pixels() reads it back on demand. Const
 * methods change this state too, through the mutable members.
 */
#include "kit/image/ofimage.h"

#include <utility>

#include "kit/graphics/ofrenderer.h"
#include "kit/image/ofimagecodec.h"
#include "kit/utils/ofdatapath.h"
#include "kit/utils/oflog.h"

ofImage::ofImage(const std::string& fileName) {
  loadImage(fileName);
}

// Reading other through pixels() may fetch its picture back from its texture, and makes other keep
// its pixels from then on.
ofImage::ofImage(const ofImage& other)
    : pixels_(other.pixels()), textureStale_(pixels_.isAllocated()) {}

ofImage& ofImage::operator=(const ofImage& other) {
  if (this != &other) {
    pixels_ = other.pixels();
    texture_.clear();
    textureStale_ = pixels_.isAllocated();
    pixelsInTexture_ = false;
    // The copy starts with no claim on its pixels, so it may let them go after a draw even though
    // other now keeps its own.
    keepPixels_ = false;
  }
  return *this;
}

ofImage::ofImage(ofImage&& other) noexcept {
  *this = std::move(other);
}

ofImage& ofImage::operator=(ofImage&& other) noexcept {
  if (this != &other) {
    pixels_ = std::move(other.pixels_);
    texture_ = std::move(other.texture_);
    textureStale_ = other.textureStale_;
    pixelsInTexture_ = other.pixelsInTexture_;
    keepPixels_ = other.keepPixels_;
    width_ = other.width_;
    height_ = other.height_;
    channels_ = other.channels_;
    // Resets the flags as well: with pixelsInTexture_ still set, other would count as allocated
    // without a picture.
    other.clear();
  }
  return *this;
}

bool ofLoadImage(ofPixels& pixels, const std::string& fileName) {
  std::string error;
  if (ofImageCodec::load(ofToDataPath(fileName), pixels, error))
    return true;
  // A failed load leaves pixels as they were, so an earlier picture has to be emptied here.
  pixels.clear();
  ofLogLine("image", error);
  return false;
}

bool ofImage::loadImage(const std::string& fileName) {
  ofPixels loaded;
  if (!ofLoadImage(loaded, fileName)) {
    clear();
    return false;
  }
  pixels_ = std::move(loaded);
  pixelsInTexture_ = false;
  reloadTexture();
  return true;
}

bool ofImage::saveImage(const std::string& fileName) const {
  std::string error;
  if (!ofImageCodec::save(ofToDataPath(fileName), pixels(), error)) {
    ofLogLine("image", error);
    return false;
  }
  return true;
}

void ofImage::allocate(int w, int h, ofImageType type) {
  pixels_.allocate(w, h, type);
  pixelsInTexture_ = false;
  reloadTexture();
}

void ofImage::clear() {
  pixels_.clear();
  texture_.clear();
  textureStale_ = false;
  pixelsInTexture_ = false;
  keepPixels_ = false;
}

void ofImage::setFromPixels(const unsigned char* pixels, int w, int h, ofImageType type) {
  pixels_.setFromPixels(pixels, w, h, type);
  pixelsInTexture_ = false;
  reloadTexture();
}

void ofImage::setFromPixels(const ofPixels& pixels) {
  pixels_ = pixels;
  pixelsInTexture_ = false;
  reloadTexture();
}

void ofImage::cropFrom(const ofImage& other, int x, int y, int w, int h) {
  other.pixels().cropTo(pixels_, x, y, w, h);
  pixelsInTexture_ = false;
  reloadTexture();
}

void ofImage::setFromTexture(const ofTexture& texture) {
  clear();
  if (!texture.isAllocated())
    return;
  texture_ = texture;
  width_ = static_cast<int>(texture.getWidth());
  height_ = static_cast<int>(texture.getHeight());
  channels_ = texture.getNumChannels();
  pixelsInTexture_ = true;
}

void ofImage::reloadTexture() {
  // Pixels only the texture holds are already there.
  if (pixelsInTexture_)
    return;
  textureStale_ = true;
  if (ofGetRenderer().hasContext())
    texture();
}

ofTexture& ofImage::getTextureReference() {
  texture();
  return texture_;
}

const ofTexture& ofImage::texture() const {
  // A texture id of 0 beside pixels in memory calls for a new upload, even when the pixels have
  // not changed.
  bool lost = texture_.getTextureId() == 0 && pixels_.isAllocated();
  if ((textureStale_ || lost) && ofGetRenderer().hasContext()) {
    if (pixels_.isAllocated()) {
      texture_.loadData(pixels_);
    } else {
      texture_.clear();
    }
    textureStale_ = false;
  }
  return texture_;
}

ofPixels& ofImage::pixels() const {
  if (pixelsInTexture_) {
    pixelsInTexture_ = false;
    // A texture whose window has closed took the picture with it: the image is empty.
    texture_.readToPixels(pixels_);
  }
  // Callers may hold on to this reference, and a later draw that released the pixels would empty
  // it under them.
  keepPixels_ = true;
  return pixels_;
}

void ofImage::releasePixels() const {
  if (keepPixels_ || pixelsInTexture_ || textureStale_ || !texture_.isAllocated())
    return;
  // Saved before the pixels go, as getWidth(), getHeight() and getImageType() answer from these
  // fields once pixelsInTexture_ is set.
  width_ = pixels_.getWidth();
  height_ = pixels_.getHeight();
  channels_ = pixels_.getNumChannels();
  pixels_.clear();
  pixelsInTexture_ = true;
}

void ofImage::draw(float x, float y) const {
  draw(x, y, 0, getWidth(), getHeight());
}

void ofImage::draw(float x, float y, float w, float h) const {
  draw(x, y, 0, w, h);
}

void ofImage::draw(float x, float y, float z, float w, float h) const {
  if (!isAllocated())
    return;
  // The upload comes before the release: without a context a stale texture stays stale, and
  // releasePixels() then keeps the pixels.
  const ofTexture& drawn = texture();
  releasePixels();
  drawn.draw(x, y, z, w, h);
}

void ofImage::drawSubsection(float x, float y, float w, float h, float sx, float sy, float sw,
                             float sh) const {
  if (!isAllocated())
    return;
  const ofTexture& drawn = texture();
  releasePixels();
  drawn.drawSubsection(x, y, w, h, sx, sy, sw, sh);
}
