/*
 * Rasterises the Latin-1 characters once into an atlas of equal cells, then draws text by stepping
 * a pen one cell per character. The face stays open after construction because draw rebuilds the
 * atlas from it when the pixel density changes. That happens inside const methods, which is why
 * both members are mutable.
 */
#include "kit/text/bitmapfont.h"

#include <algorithm>
#include <cmath>

#include "kit/graphics/ofgraphics.h"
#include "kit/graphics/ofpixeldensity.h"
#include "kit/text/utf8.h"
#include "kit/utils/oflog.h"

namespace {

// At a 13-pixel em DejaVu Sans Mono advances 8 pixels and fits 10 up, 3 down.
constexpr double kEm = 13;

// Latin-1 printable characters: what 8-bit text can hold.
bool printable(char32_t c) {
  // 127 to 159 are control codes and get no cell.
  return (c >= 32 && c < 127) || (c >= 160 && c < 256);
}

}  // namespace

BitmapFont& BitmapFont::shared() {
  static BitmapFont font;
  return font;
}

BitmapFont::BitmapFont() : atlas_(256) {
  const std::string file = ofStandInFontFile();
  if (!face_.open(file)) {
    const std::string where =
        file.empty() ? "not installed: fonts-dejavu-core" : ofQuoteForMessage(file);
    ofLogLine("text", "bitmap text: cannot read DejaVu Sans Mono (" + where +
                          "); bitmap text is not drawn");
    return;
  }
  loaded_ = true;
  build(ofGetPixelDensity());
}

void BitmapFont::build(float density) const {
  GlyphAtlas atlas(std::max(256, static_cast<int>(std::ceil(256 * density))), density);
  // Cells, ascent and em in device pixels, copied from glyphs clipped to the cell.
  const int cellWidth = static_cast<int>(std::lround(kCellWidth * density));
  const int cellHeight = static_cast<int>(std::lround(kCellHeight * density));
  const int ascent = static_cast<int>(std::lround(kAscent * density));
  for (char32_t c = 32; c < 256; ++c) {
    FontFace::Bitmap glyph;
    if (!printable(c) || !face_.hasGlyph(c) || !face_.render(c, kEm * density, true, glyph)) {
      continue;
    }
    FontFace::Bitmap cell;
    cell.width = cellWidth;
    cell.height = cellHeight;
    cell.top = ascent;
    cell.advance = cellWidth;
    cell.coverage.assign(static_cast<size_t>(cellWidth) * cellHeight, 0);
    for (int y = 0; y < glyph.height; ++y) {
      // Lines the glyph's baseline up with the cell's: with an ascent of 10 and a glyph top of 8,
      // the glyph's first row lands in cell row 2.
      int cy = ascent - glyph.top + y;
      for (int x = 0; x < glyph.width; ++x) {
        int cx = glyph.left + x;
        if (cx >= 0 && cx < cellWidth && cy >= 0 && cy < cellHeight) {
          cell.coverage[cy * cellWidth + cx] = glyph.coverage[y * glyph.width + x];
        }
      }
    }
    atlas.add(c, cell);
  }
  atlas_ = std::move(atlas);
}

float BitmapFont::lineBaseline(float y, int line) {
  return y + std::floor(line * kLineHeight);
}

void BitmapFont::draw(const std::string& text, float x, float y) const {
  if (!loaded_) {
    return;
  }
  // Full screen and back change the density the cells are shown at.
  const float density = ofGetPixelDensity();
  if (density != atlas_.getDensity())
    build(density);
  // Glyph edges are soft, so they are blended whatever the caller's blending.
  ofPushStyle();
  ofEnableAlphaBlending();
  ofSetRectMode(OF_RECTMODE_CORNER);
  int line = 0;
  float pen = x;
  for (char32_t c : decodeUtf8(text)) {
    if (c == '\n') {
      ++line;
      pen = x;
      continue;
    }
    // A character without a cell draws nothing, yet the pen still advances, so columns stay
    // aligned and cellBounds, which counts every character, still agrees.
    if (const GlyphAtlas::Glyph* glyph = atlas_.find(c)) {
      atlas_.draw(*glyph, pen, lineBaseline(y, line));
    }
    pen += kCellWidth;
  }
  ofPopStyle();
}

ofRectangle BitmapFont::cellBounds(const std::string& text, float x, float y) {
  int lines = 1;
  size_t longest = 0;
  size_t current = 0;
  for (char32_t c : decodeUtf8(text)) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else {
      longest = std::max(longest, ++current);
    }
  }
  // For "score\n15 - 30" at y = 40 the longest line has 7 characters, giving width 56, top 30,
  // bottom 40 + 13 + 3 = 56 and height 26. Empty text still counts as one line, with width 0 and
  // height 13.
  float top = y - kAscent;
  float bottom = lineBaseline(y, lines - 1) + (kCellHeight - kAscent);
  return {x, top, static_cast<float>(longest * kCellWidth), bottom - top};
}
