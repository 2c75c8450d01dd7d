#include "kit/image/ofimage.h"

#include <iostream>

#include "kit/graphics/ofrenderer.h"
#include "kit/image/ofdatapath.h"
#include "kit/image/ofimagecodec.h"

ofImage::ofImage(const std::string& fileName) { loadImage(fileName); }

ofImage::ofImage(const ofImage& other)
    : pixels_(other.pixels_), textureStale_(other.pixels_.isAllocated()) {}

ofImage& ofImage::operator=(const ofImage& other) {
  if (this != &other) {
    pixels_ = other.pixels_;
    texture_.clear();
    textureStale_ = pixels_.isAllocated();
  }
  return *this;
}

bool ofImage::loadImage(const std::string& fileName) {
  std::string error;
  ofPixels loaded;
  if (!ofImageCodec::load(ofToDataPath(fileName), loaded, error)) {
    std::cerr << error << '\n';
    clear();
    return false;
  }
  setFromPixels(loaded);
  return true;
}

bool ofImage::saveImage(const std::string& fileName) const {
  std::string error;
  if (!ofImageCodec::save(ofToDataPath(fileName), pixels_, error)) {
    std::cerr << error << '\n';
    return false;
  }
  return true;
}

void ofImage::allocate(int w, int h, ofImageType type) {
  pixels_.allocate(w, h, type);
  reloadTexture();
}

void ofImage::clear() {
  pixels_.clear();
  texture_.clear();
  textureStale_ = false;
}

void ofImage::setFromPixels(const unsigned char* pixels, int w, int h, ofImageType type) {
  pixels_.setFromPixels(pixels, w, h, type);
  reloadTexture();
}

void ofImage::setFromPixels(const ofPixels& pixels) {
  pixels_ = pixels;
  reloadTexture();
}

void ofImage::cropFrom(const ofImage& other, int x, int y, int w, int h) {
  other.pixels_.cropTo(pixels_, x, y, w, h);
  reloadTexture();
}

void ofImage::reloadTexture() {
  textureStale_ = true;
  if (ofGetRenderer().hasContext()) texture();
}

ofTexture& ofImage::getTextureReference() {
  texture();
  return texture_;
}

const ofTexture& ofImage::texture() const {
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

void ofImage::draw(float x, float y) const { draw(x, y, 0, getWidth(), getHeight()); }

void ofImage::draw(float x, float y, float z) const { draw(x, y, z, getWidth(), getHeight()); }

void ofImage::draw(float x, float y, float w, float h) const { draw(x, y, 0, w, h); }

void ofImage::draw(float x, float y, float z, float w, float h) const {
  if (!pixels_.isAllocated()) return;
  texture().draw(x, y, z, w, h);
}

void ofImage::draw(const ofPoint& p) const { draw(p.x, p.y, p.z); }

void ofImage::draw(const ofPoint& p, float w, float h) const { draw(p.x, p.y, p.z, w, h); }
