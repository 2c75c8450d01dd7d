#pragma once
// One FreeType face: opens a font file, renders glyph bitmaps at a pixel size and hands out
// glyph outlines as flattened contours. Used by the bitmap text and by ofTrueTypeFont.
//
//   FontFace face;
//   if (face.open(ofStandInFontFile())) {
//     FontFace::Bitmap a;
//     face.render(U'a', 16, true, a);          // 16-pixel em, antialiased
//     FontFace::Outline o;
//     face.outline(U'o', o);                   // two contours, em units, y up
//   }

#include <memory>
#include <string>
#include <vector>

#include "kit/math/ofvec2f.h"

// The face behind the bitmap text and the stand-in for fonts that fail to load, DejaVu Sans
// Mono, as the system has it installed (fontconfig finds it); empty when it is not.
std::string ofStandInFontFile();

class FontFace {
 public:
  struct Bitmap {
    int width = 0;
    int height = 0;
    // From the pen position to the bitmap's left column and up to its top row.
    int left = 0;
    int top = 0;
    // Whole pixels to the next pen position.
    int advance = 0;
    // Coverage 0..255, rows from the top.
    std::vector<unsigned char> coverage;
  };
  struct Outline {
    // Closed polygons in em units (the em is 1), y up.
    std::vector<std::vector<ofVec2f>> contours;
    // Filled by the even-odd rule rather than the non-zero one.
    bool evenOdd = false;
    // In em units.
    float advance = 0;
  };

  FontFace();
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // False when the file is missing or not a font FreeType reads.
  bool open(const std::string& path);
  bool isOpen() const;
  bool hasGlyph(char32_t code) const;
  // The glyph rendered with an em of pixelSize pixels, hinted to the pixel grid. False, like
  // outline, also for a glyph whose outline lies past the end of a file that was cut short.
  bool render(char32_t code, double pixelSize, bool antialiased, Bitmap& out);
  // The glyph's unhinted outline, curves flattened finely enough for any magnification.
  bool outline(char32_t code, Outline& out);

 private:
  struct Handles;
  bool loadGlyph(char32_t code, int flags);

  std::unique_ptr<Handles> handles_;
  double pixelSize_ = 0;
};
