#pragma once
// A TrueType or OpenType font at one size. Glyphs are rasterised at load into one texture and
// drawn through the batch; drawStringAsShapes fills the glyphs' outlines as triangles, so
// the text stays crisp under any scale. Positions are in the current coordinates with y
// down: (x, y) is the first line's baseline, later lines follow getLineHeight() apart.
// A font that cannot be read, or that was cut short so that some of its glyphs are gone, is
// reported on stderr in one line and DejaVu Sans Mono stands in for it. Loading needs no
// window; copies share the loaded glyphs.
//
//   ofTrueTypeFont font;
//   font.loadFont("UbuntuMono-R.ttf", 12);       // relative names are in the data folder
//   ofSetColor(0);
//   font.drawString("Hello\nthere", 40, 60);
//   ofRectangle box = font.getStringBoundingBox("Hello", 40, 60);
//
//   ofPushMatrix();
//   ofScale(40, 40);                             // outlines stay sharp when scaled
//   font.drawStringAsShapes("1500", 0, 1);
//   ofPopMatrix();

#include <memory>
#include <string>

#include "kit/math/ofrectangle.h"

class ofTrueTypeFont {
 public:
  ofTrueTypeFont();
  ~ofTrueTypeFont();
  ofTrueTypeFont(const ofTrueTypeFont&);
  ofTrueTypeFont& operator=(const ofTrueTypeFont&);

  // fontSize in points at dpi (0: the global dpi, 96 unless changed). fullCharacterSet adds
  // Latin-1 to ASCII. makeContours and simplifyAmount are accepted as the classic call
  // takes them; outlines are always available and always flattened finely. Returns false
  // when the file could not be used, even if the stand-in font loaded.
  bool loadFont(const std::string& filename, int fontSize, bool antialiased = true,
                bool fullCharacterSet = false, bool makeContours = false,
                float simplifyAmount = 0.3f, int dpi = 0);
  bool isLoaded() const;
  int getSize() const { return size_; }
  int getNumCharacters() const;

  // Distance between baselines; 1.43 times the point size unless set.
  float getLineHeight() const { return lineHeight_; }
  void setLineHeight(float height) { lineHeight_ = height; }

  // Size of getStringBoundingBox.
  float stringWidth(const std::string& text) const;
  float stringHeight(const std::string& text) const;
  // Horizontally from the pen start to the last advance (or further ink); vertically the ink
  // of all lines. Empty or blank text gives a zero-height box at the baseline.
  ofRectangle getStringBoundingBox(const std::string& text, float x, float y) const;

  void drawString(const std::string& text, float x, float y) const;
  void drawStringAsShapes(const std::string& text, float x, float y) const;

 private:
  struct Loaded;
  std::shared_ptr<Loaded> loaded_;
  int size_ = 0;
  bool antialiased_ = true;
  bool fullCharacterSet_ = false;
  float lineHeight_ = 0;
};
