/*
 * Packs glyph pictures left to right on shelves in a white RGBA buffer whose alpha holds the
 * coverage. Adding a glyph marks the texture stale, and the next draw of a glyph with ink uploads
 * the whole buffer, so adding everything before drawing costs one upload.
 */
#include "kit/text/glyphatlas.h"

#include <algorithm>

GlyphAtlas::GlyphAtlas(int width, float density)
    : width_(std::max(width, 4 * kPadding)), density_(density > 0 ? density : 1.0f) {}

void GlyphAtlas::add(char32_t code, const FontFace::Bitmap& bitmap) {
  Glyph glyph;
  glyph.width = std::min(bitmap.width, width_ - 2 * kPadding);
  glyph.height = bitmap.height;
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  glyph.advance = bitmap.advance;
  // Without room for the glyph and its right padding, a new shelf opens: at width 128, a 10-wide
  // glyph at x 118 needs 129 and wraps to x 1.
  if (shelfX_ + glyph.width + kPadding > width_) {
    shelfX_ = kPadding;
    shelfY_ += shelfHeight_ + kPadding;
    shelfHeight_ = 0;
  }
  glyph.x = shelfX_;
  glyph.y = shelfY_;
  shelfX_ += glyph.width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, glyph.height);
  int needed = shelfY_ + shelfHeight_ + kPadding;
  if (needed > height_) {
    // Clear space is white at zero alpha, so filtering at a glyph's edge fades its own colour.
    size_t old = rgba_.size();
    height_ = needed;
    // The row width never changes, so growing only appends and placed pixels keep their offsets.
    rgba_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = old; i < rgba_.size(); ++i) {
      rgba_[i] = (i % 4 == 3) ? 0 : 255;
    }
  }
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      unsigned char* p = &rgba_[(static_cast<size_t>(glyph.y + y) * width_ + glyph.x + x) * 4];
      p[0] = p[1] = p[2] = 255;
      // Rows step by the bitmap's own width, so clipping loses only right-hand columns.
      p[3] = bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x];
    }
  }
  glyphs_[code] = glyph;
  uploaded_ = false;
}

const GlyphAtlas::Glyph* GlyphAtlas::find(char32_t code) const {
  auto found = glyphs_.find(code);
  return found == glyphs_.end() ? nullptr : &found->second;
}

void GlyphAtlas::draw(const Glyph& glyph, float x, float baseline) const {
  if (glyph.width == 0 || glyph.height == 0) {
    return;
  }
  // Also after the GL context was replaced (a new window), which drops every texture.
  if (!uploaded_ || !texture_.isAllocated()) {
    texture_.loadData(rgba_.data(), width_, height_, GL_RGBA);
    uploaded_ = true;
  }
  const ofRectangle ink = inkOf(glyph, x, baseline);
  texture_.drawSubsection(ink.x, ink.y, ink.width, ink.height, glyph.x, glyph.y, glyph.width,
                          glyph.height);
}

ofRectangle GlyphAtlas::inkOf(const Glyph& glyph, float x, float baseline) const {
  // At density 2, a top of 20 puts the box 10 units above the baseline.
  return {x + glyph.left / density_, baseline - glyph.top / density_, glyph.width / density_,
          glyph.height / density_};
}
