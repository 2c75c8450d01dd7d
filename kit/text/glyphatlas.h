#pragma once
// Rendered glyphs packed into one picture, drawn as subsections of one texture so a whole
// string goes out in a single batch. The texture is made on the first draw, so fonts can be
// loaded and measured before a window exists, and made again if the window is replaced.
// Glyphs rendered at a density (device pixels per unit of the coordinates they are drawn in)
// are drawn at 1 / density of their pixel size, so text rendered at the size it is shown
// stays where and as large as the same text at density 1.
//
//   GlyphAtlas atlas(256);
//   FontFace::Bitmap bitmap;
//   face.render(U'A', 16, true, bitmap);
//   atlas.add(U'A', bitmap);
//   if (const GlyphAtlas::Glyph* g = atlas.find(U'A')) atlas.draw(*g, penX, baselineY);

#include <unordered_map>
#include <vector>

#include "kit/graphics/oftexture.h"
#include "kit/math/ofrectangle.h"
#include "kit/text/fontface.h"

class GlyphAtlas {
 public:
  // In the atlas's pixels.
  struct Glyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
  };

  // Pictures wider than width are clipped; the atlas grows downward as glyphs arrive.
  explicit GlyphAtlas(int width, float density = 1.0f);

  void add(char32_t code, const FontFace::Bitmap& bitmap);
  const Glyph* find(char32_t code) const;
  size_t size() const { return glyphs_.size(); }
  float getDensity() const { return density_; }
  // Where the glyph's pixels land with the pen at (x, baseline), y down, in drawing units.
  ofRectangle inkOf(const Glyph& glyph, float x, float baseline) const;
  // The glyph with its pen position at (x, baseline), y down, tinted by the current colour.
  void draw(const Glyph& glyph, float x, float baseline) const;

 private:
  // One pixel of clear space around each glyph keeps linear filtering from bleeding.
  static constexpr int kPadding = 1;

  int width_;
  float density_;
  int height_ = 0;
  int shelfX_ = kPadding;
  int shelfY_ = kPadding;
  int shelfHeight_ = 0;
  std::vector<unsigned char> rgba_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  mutable ofTexture texture_;
  mutable bool uploaded_ = false;
};
