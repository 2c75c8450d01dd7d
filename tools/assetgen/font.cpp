/*
 * Opens a font file with FreeType, then walks text glyph by glyph to build an outline path or
 * measure its width. Set does that work for both Outline and Advance, and FreeType calls the
 * callbacks below for the segments of each outline. When the face cannot be opened, text yields an
 * empty path and zero width.
 */
#include "tools/assetgen/font.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "kit/text/fontlookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace assetgen {

struct Font::Library {
  FT_Library handle = nullptr;
};

namespace {

// Collects a glyph's outline into a path, scaling font units to pixels with y down.
struct OutlineSink {
  Path* path;
  Vec2 origin;
  float scale;
  // Font outlines have y pointing up, hence the minus: with origin.y 100 and scale 0.02, a point
  // at height 700 lands on 86.
  Vec2 At(const FT_Vector* v) const { return {origin.x + v->x * scale, origin.y - v->y * scale}; }
};

// Returning 0 tells FreeType to carry on; a nonzero value would stop the decomposition. The same
// holds for the other callbacks.
int MoveTo(const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  sink->path->MoveTo(sink->At(to));
  return 0;
}
int LineTo(const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  sink->path->LineTo(sink->At(to));
  return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  sink->path->QuadTo(sink->At(control), sink->At(to));
  return 0;
}
int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  sink->path->CubicTo(sink->At(control1), sink->At(control2), sink->At(to));
  return 0;
}

// Several pictures letter in one face, on several threads: a missing face is told once.
void ReportMissing(const std::string& name, const std::string& file) {
  static std::mutex mutex;
  // Shared by all fonts, hence the lock; insert reports false for a name already told.
  static std::set<std::string> reported;
  const std::lock_guard<std::mutex> lock(mutex);
  if (!reported.insert(name).second)
    return;
  if (file.empty()) {
    std::fprintf(stderr, "assetgen: the face %s is not installed; lettering in it is left out\n",
                 name.c_str());
  } else {
    std::fprintf(stderr, "assetgen: cannot load the face %s (%s); lettering in it is left out\n",
                 name.c_str(), file.c_str());
  }
}

}  // namespace

Font::Font(const std::string& family, const std::string& style) : library_(new Library) {
  const std::string file = ofFindFontFile(family, style);
  FT_Face face = nullptr;
  // The tests run in order, so FreeType is started only once a file is found. The handle can be
  // live without a face, which is why the destructor tests the two separately.
  if (file.empty() || FT_Init_FreeType(&library_->handle) != 0 ||
      FT_New_Face(library_->handle, file.c_str(), 0, &face) != 0) {
    ReportMissing(family + " " + style, file);
    return;
  }
  face_ = face;
}

Font::~Font() {
  // The face goes first, since closing the library also frees the faces it still owns.
  if (face_)
    FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_->handle)
    FT_Done_FreeType(library_->handle);
  delete library_;
}

Path Font::Outline(const std::string& text, Vec2 origin, float size) const {
  Path path;
  Set(text, origin, size, &path);
  return path;
}

float Font::Advance(const std::string& text, float size) const {
  return Set(text, {0, 0}, size, nullptr);
}

float Font::Set(const std::string& text, Vec2 origin, float size, Path* path) const {
  if (!face_)
    return 0;
  FT_Face face = static_cast<FT_Face>(face_);
  // Glyph data is loaded in font units: at 1000 units per em and size 20 the scale is 0.02, and an
  // advance of 500 moves the pen 10 pixels.
  float scale = size / face->units_per_EM;
  FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  FT_UInt previous = 0;
  float pen = 0;
  for (unsigned char c : text) {
    FT_UInt glyph = FT_Get_Char_Index(face, c);
    // Glyph 0 stands for a character the face lacks; pairs with it are not kerned.
    if (previous && glyph && FT_HAS_KERNING(face)) {
      FT_Vector kerning;
      FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kerning);
      pen += kerning.x * scale;
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
      if (path && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        OutlineSink sink{path, {origin.x + pen, origin.y}, scale};
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
      }
      pen += face->glyph->advance.x * scale;
    }
    previous = glyph;
  }
  return pen;
}

}  // namespace assetgen
