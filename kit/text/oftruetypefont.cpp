#include "kit/text/oftruetypefont.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kit/graphics/ofgraphics.h"
#include "kit/graphics/ofpixeldensity.h"
#include "kit/graphics/ofrenderer.h"
#include "kit/text/fontface.h"
#include "kit/text/glyphatlas.h"
#include "kit/text/tessellate.h"
#include "kit/text/utf8.h"
#include "kit/utils/ofdatapath.h"
#include "kit/utils/oflog.h"

namespace {

// Every dialogue loads the game's font: a broken file is reported once, not per load.
bool firstComplaintAbout(const std::string& path) {
  static std::set<std::string> reported;
  return reported.insert(path).second;
}

// The resolution a size in points is taken at when loadFont is given none.
constexpr int kDefaultDpi = 96;

bool inCharacterSet(char32_t c, bool full) {
  return (c >= 32 && c < 127) || (full && c >= 160 && c < 256);
}

int atlasWidth(double pixelSize) {
  int width = 128;
  while (width < pixelSize * 12 && width < 4096) {
    width *= 2;
  }
  return width;
}

}  // namespace

struct ofTrueTypeFont::Loaded {
  struct Shape {
    // Em units, y down, three vertices a triangle.
    std::vector<ofVec2f> triangles;
    float advance = 0;
  };

  // Glyphs are rendered at the size they are shown: density device pixels to a unit.
  Loaded(double pixelSize, float density)
      : pixelSize(pixelSize),
        renderSize(pixelSize * density),
        atlas(atlasWidth(renderSize), density) {}

  // In drawing units; the space's advance stands in for characters the font lacks.
  float advanceOf(const GlyphAtlas::Glyph* glyph) const {
    return (glyph != nullptr ? glyph->advance : spaceAdvance) / atlas.getDensity();
  }
  // Rasterises the character set into the atlas; the number of characters the face maps
  // but cannot render.
  int addGlyphs(bool fullCharacterSet, bool antialiased) {
    int failed = 0;
    for (char32_t c = 32; c < 256; ++c) {
      FontFace::Bitmap bitmap;
      if (!inCharacterSet(c, fullCharacterSet) || !face.hasGlyph(c)) {
        continue;
      }
      if (face.render(c, renderSize, antialiased, bitmap)) {
        atlas.add(c, bitmap);
      } else {
        ++failed;
      }
    }
    if (const GlyphAtlas::Glyph* space = atlas.find(U' ')) {
      spaceAdvance = space->advance;
    }
    return failed;
  }
  const Shape& shape(char32_t c) {
    auto found = shapes.find(c);
    if (found != shapes.end()) {
      return found->second;
    }
    Shape& made = shapes[c];
    FontFace::Outline outline;
    if (face.hasGlyph(c) && face.outline(c, outline)) {
      made.triangles = tessellate(outline.contours, outline.evenOdd);
      for (ofVec2f& v : made.triangles) {
        v.y = -v.y;
      }
      made.advance = outline.advance;
    } else {
      made.advance = static_cast<float>(spaceAdvance / renderSize);
    }
    return made;
  }

  // The glyphs' outlines rendered once at the size they are shown as shapes, in an atlas of
  // that size (keyed by quarter pixels to the em): a software rasteriser draws one quad a
  // glyph for less than the outline's triangles, with edges as smooth. Null once the shapes
  // have been shown at more sizes than are worth keeping (a size that keeps changing).
  GlyphAtlas* shapeAtlas(double shownPixels) {
    const long key = std::lround(4 * shownPixels);
    auto found = shapeAtlases.find(key);
    if (found != shapeAtlases.end())
      return &found->second;
    if (shapeAtlases.size() >= kShapeSizes || key <= 0 || shownPixels > kLargestShapePicture)
      return nullptr;
    const double size = key / 4.0;
    return &shapeAtlases
                .emplace(
                    std::piecewise_construct, std::forward_as_tuple(key),
                    std::forward_as_tuple(atlasWidth(size), static_cast<float>(size / pixelSize)))
                .first->second;
  }
  // The glyph in a shape atlas, rendered on its first use; null for one the face cannot draw.
  const GlyphAtlas::Glyph* shapeGlyph(GlyphAtlas& shown, char32_t c) {
    if (const GlyphAtlas::Glyph* glyph = shown.find(c))
      return glyph;
    FontFace::Bitmap bitmap;
    if (!face.hasGlyph(c) || !face.render(c, shown.getDensity() * pixelSize, true, bitmap))
      return nullptr;
    shown.add(c, bitmap);
    return shown.find(c);
  }

  static constexpr std::size_t kShapeSizes = 4;
  // Ems larger than this many pixels stay outlines: their atlas would take more memory than
  // their triangles take time.
  static constexpr double kLargestShapePicture = 256;

  double pixelSize;
  double renderSize;
  FontFace face;
  GlyphAtlas atlas;
  int spaceAdvance = 0;
  std::unordered_map<char32_t, Shape> shapes;
  std::unordered_map<long, GlyphAtlas> shapeAtlases;
};

ofTrueTypeFont::ofTrueTypeFont() = default;
ofTrueTypeFont::~ofTrueTypeFont() = default;
ofTrueTypeFont::ofTrueTypeFont(const ofTrueTypeFont&) = default;
ofTrueTypeFont& ofTrueTypeFont::operator=(const ofTrueTypeFont&) = default;

bool ofTrueTypeFont::loadFont(const std::string& filename, int fontSize, bool antialiased,
                              bool fullCharacterSet, bool /*makeContours*/,
                              float /*simplifyAmount*/, int dpi) {
  size_ = std::max(fontSize, 1);
  antialiased_ = antialiased;
  fullCharacterSet_ = fullCharacterSet;
  lineHeight_ = size_ * 1.43f;
  double pixelSize = size_ * (dpi > 0 ? dpi : kDefaultDpi) / 72.0;
  const float density = ofGetPixelDensity();
  auto loaded = std::make_shared<Loaded>(pixelSize, density);
  std::string path = ofToDataPath(filename);
  std::string problem;
  if (!loaded->face.open(path)) {
    problem = "cannot load font \"" + ofQuoteForMessage(path) + "\"";
  } else if (int missing = loaded->addGlyphs(fullCharacterSet, antialiased)) {
    problem = "font \"" + ofQuoteForMessage(path) + "\" is cut short (" + std::to_string(missing) +
              " glyphs cannot be drawn)";
  }
  if (!problem.empty()) {
    loaded = std::make_shared<Loaded>(pixelSize, density);
    bool fallback = loaded->face.open(ofStandInFontFile());
    if (firstComplaintAbout(path)) {
      ofLogLine("text", "ofTrueTypeFont: " + problem +
                            (fallback ? "; using DejaVu Sans Mono instead"
                                      : "; the stand-in DejaVu Sans Mono is missing too, "
                                        "text is not drawn"));
    }
    if (!fallback) {
      loaded_.reset();
      return false;
    }
    loaded->addGlyphs(fullCharacterSet, antialiased);
  }
  loaded_ = loaded;
  return problem.empty();
}

bool ofTrueTypeFont::isLoaded() const {
  return loaded_ != nullptr;
}

int ofTrueTypeFont::getNumCharacters() const {
  return loaded_ ? static_cast<int>(loaded_->atlas.size()) : 0;
}

ofRectangle ofTrueTypeFont::getStringBoundingBox(const std::string& text, float x, float y) const {
  if (!loaded_) {
    return {x, y, 0, 0};
  }
  float left = x, right = x;
  float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
  float pen = x, baseline = y;
  for (char32_t c : decodeUtf8(text)) {
    if (c == '\n') {
      pen = x;
      baseline += lineHeight_;
      continue;
    }
    const GlyphAtlas::Glyph* glyph = loaded_->atlas.find(c);
    if (glyph != nullptr && glyph->width > 0 && glyph->height > 0) {
      const ofRectangle ink = loaded_->atlas.inkOf(*glyph, pen, baseline);
      left = std::min(left, ink.x);
      right = std::max(right, ink.x + ink.width);
      top = std::min(top, ink.y);
      bottom = std::max(bottom, ink.y + ink.height);
    }
    pen += loaded_->advanceOf(glyph);
    right = std::max(right, pen);
  }
  if (top > bottom) {
    top = bottom = y;
  }
  return {left, top, right - left, bottom - top};
}

float ofTrueTypeFont::stringWidth(const std::string& text) const {
  return getStringBoundingBox(text, 0, 0).width;
}

float ofTrueTypeFont::stringHeight(const std::string& text) const {
  return getStringBoundingBox(text, 0, 0).height;
}

void ofTrueTypeFont::drawString(const std::string& text, float x, float y) const {
  if (!loaded_) {
    return;
  }
  // Antialiased edges need blending, and glyph boxes are placed by their corner.
  ofPushStyle();
  ofEnableAlphaBlending();
  ofSetRectMode(OF_RECTMODE_CORNER);
  float pen = x, baseline = y;
  for (char32_t c : decodeUtf8(text)) {
    if (c == '\n') {
      pen = x;
      baseline += lineHeight_;
      continue;
    }
    const GlyphAtlas::Glyph* glyph = loaded_->atlas.find(c);
    if (glyph != nullptr) {
      loaded_->atlas.draw(*glyph, pen, baseline);
    }
    pen += loaded_->advanceOf(glyph);
  }
  ofPopStyle();
}

void ofTrueTypeFont::drawStringAsShapes(const std::string& text, float x, float y) const {
  if (!loaded_) {
    return;
  }
  const float scale = static_cast<float>(loaded_->pixelSize);
  // Device pixels an em takes where the text is drawn, however it is turned.
  const ofVec3f origin = ofWorldToScreen(ofVec3f(x, y, 0));
  const ofVec3f across = ofWorldToScreen(ofVec3f(x + scale, y, 0)) - origin;
  const ofVec3f down = ofWorldToScreen(ofVec3f(x, y + scale, 0)) - origin;
  const double em = std::hypot(across.x, across.y) * ofGetPixelDensity();
  // Upright on the screen's plane, not drawn in depth or stretched: one picture fits.
  const bool flat = std::fabs(across.z) < 1e-6f && std::fabs(down.z) < 1e-6f &&
                    std::fabs(std::hypot(down.x, down.y) * ofGetPixelDensity() - em) < 1e-3 * em;
  GlyphAtlas* shown = flat && ofGetRenderer().getSmoothEdges() ? loaded_->shapeAtlas(em) : nullptr;
  if (shown != nullptr) {
    // Every glyph rendered first: the atlas then goes to GL once, not once for each new one.
    const std::u32string codes = decodeUtf8(text);
    for (char32_t c : codes) {
      if (c != '\n')
        loaded_->shapeGlyph(*shown, c);
    }
    ofPushStyle();
    ofEnableAlphaBlending();
    ofSetRectMode(OF_RECTMODE_CORNER);
  }
  std::vector<ofVec3f> vertices;
  float pen = x, baseline = y;
  for (char32_t c : decodeUtf8(text)) {
    if (c == '\n') {
      pen = x;
      baseline += lineHeight_;
      continue;
    }
    const Loaded::Shape& shape = loaded_->shape(c);
    const GlyphAtlas::Glyph* glyph = shown != nullptr ? loaded_->shapeGlyph(*shown, c) : nullptr;
    if (glyph != nullptr) {
      shown->draw(*glyph, pen, baseline);
    } else if (shown == nullptr) {
      for (const ofVec2f& v : shape.triangles) {
        vertices.emplace_back(pen + v.x * scale, baseline + v.y * scale, 0);
      }
    }
    pen += shape.advance * scale;
  }
  if (shown != nullptr) {
    ofPopStyle();
  }
  if (!vertices.empty()) {
    ofDrawTriangleList(vertices);
  }
}
