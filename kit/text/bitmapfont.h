#pragma once
// The fixed 8 x 13-pixel text face: DejaVu Sans Mono rasterised into cells, each line's
// baseline 10 pixels below its cell's top, lines 13.6 pixels apart (kept to whole pixels).
// The cells are rasterised at the window's pixel density (16 x 26 device pixels in a window
// at twice the game's size), and again when it changes, so the text is as sharp as the
// screen while its cells keep their logical size.
//
//   BitmapFont& font = BitmapFont::shared();
//   font.draw("score\n15 - 30", 20, 40);   // two lines, the first baseline at y = 40
//   ofRectangle ink = font.cellBounds("score\n15 - 30", 20, 40);

#include <string>

#include "kit/math/ofrectangle.h"
#include "kit/text/glyphatlas.h"

class BitmapFont {
 public:
  static constexpr int kCellWidth = 8;
  static constexpr int kCellHeight = 13;
  static constexpr int kAscent = 10;
  static constexpr float kLineHeight = 13.6f;

  // Built on first use; when the face cannot be read it says so once on stderr and draws
  // nothing.
  static BitmapFont& shared();

  void draw(const std::string& text, float x, float y) const;
  // Baseline of line `line` (from 0) for text whose first baseline is at y.
  static float lineBaseline(float y, int line);
  // The cells that text drawn at (x, y) covers.
  static ofRectangle cellBounds(const std::string& text, float x, float y);

 private:
  BitmapFont();
  // Rasterises the cells at this density.
  void build(float density) const;

  mutable FontFace face_;
  mutable GlyphAtlas atlas_;
  bool loaded_ = false;
};
