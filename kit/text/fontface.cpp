#include "kit/text/fontface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <new>

#include "kit/text/fontlookup.h"
#include "kit/utils/ofdatafile.h"

namespace {

// Fonts of whole Unicode ranges run to a few megabytes.
constexpr long long kMaxFileBytes = 32LL << 20;
// No glyph of a text face reaches this many ems across or up; one that claims to would make
// every rendered glyph a picture of that many ems squared (a font of 16 units per em with
// glyphs drawn for 1000 asks for gigabytes).
constexpr double kMaxGlyphEms = 4;

// Outlines are read at this em size so FreeType's 1/64-pixel grid is far finer than any
// screen magnification the game uses.
constexpr double kOutlineEm = 1024;

FT_Library library() {
  static FT_Library lib = [] {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created) != 0) {
      created = nullptr;
    }
    return created;
  }();
  return lib;
}

struct OutlineBuilder {
  std::vector<std::vector<ofVec2f>>* contours;
  ofVec2f pen;

  void add(const ofVec2f& p) {
    contours->back().push_back(p * static_cast<float>(1 / (64 * kOutlineEm)));
    pen = p;
  }
  // Segments for a curve: enough that the chord error stays around 1/2000 em.
  static int segments(float controlLength) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(controlLength / 64 / 2))), 2, 32);
  }
};

ofVec2f point(const FT_Vector* v) {
  return {static_cast<float>(v->x), static_cast<float>(v->y)};
}

int moveTo(const FT_Vector* to, void* user) {
  auto* b = static_cast<OutlineBuilder*>(user);
  b->contours->emplace_back();
  b->add(point(to));
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  static_cast<OutlineBuilder*>(user)->add(point(to));
  return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* b = static_cast<OutlineBuilder*>(user);
  ofVec2f p0 = b->pen, p1 = point(control), p2 = point(to);
  int n = OutlineBuilder::segments(p0.distance(p1) + p1.distance(p2));
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / n, u = 1 - t;
    b->add(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
  }
  return 0;
}

int cubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
  auto* b = static_cast<OutlineBuilder*>(user);
  ofVec2f p0 = b->pen, p1 = point(control1), p2 = point(control2), p3 = point(to);
  int n = OutlineBuilder::segments(p0.distance(p1) + p1.distance(p2) + p2.distance(p3));
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / n, u = 1 - t;
    b->add(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }
  return 0;
}

// FreeType drops a table that runs past the end of the file. Without its outline table a
// TrueType face still opens and every glyph loads as a blank, so the glyphs whose outlines
// are gone are found from the location table, which says where each one should end.
std::vector<bool> glyphsPastTheEnd(FT_Face face) {
  FT_ULong locaLength = 0;
  if (FT_Load_Sfnt_Table(face, TTAG_loca, 0, nullptr, &locaLength) != 0) {
    return {};
  }
  std::vector<unsigned char> loca(locaLength);
  const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
  if (head == nullptr || FT_Load_Sfnt_Table(face, TTAG_loca, 0, loca.data(), &locaLength) != 0) {
    return {};
  }
  FT_ULong glyfLength = 0;
  if (FT_Load_Sfnt_Table(face, TTAG_glyf, 0, nullptr, &glyfLength) != 0) {
    glyfLength = 0;
  }
  const bool longOffsets = head->Index_To_Loc_Format != 0;
  const size_t entrySize = longOffsets ? 4 : 2;
  const auto entry = [&](size_t i) -> FT_ULong {
    const unsigned char* b = &loca[i * entrySize];
    return longOffsets ? (FT_ULong(b[0]) << 24 | FT_ULong(b[1]) << 16 | FT_ULong(b[2]) << 8 | b[3])
                       : (FT_ULong(b[0]) << 8 | b[1]) * 2;
  };
  const size_t entries = loca.size() / entrySize;
  std::vector<bool> past(entries > 0 ? entries - 1 : 0);
  for (size_t g = 0; g < past.size(); ++g) {
    const FT_ULong start = entry(g), end = entry(g + 1);
    past[g] = end > start && end > glyfLength;
  }
  return past;
}

}  // namespace

std::string ofStandInFontFile() {
  return ofFindFontFile("DejaVu Sans Mono", "Book");
}

struct FontFace::Handles {
  // FreeType reads the face from here for as long as it is open.
  std::string bytes;
  FT_Face face = nullptr;
  // By glyph index: the outline lies past the end of a file that was cut short.
  std::vector<bool> pastTheEnd;
  ~Handles() {
    if (face != nullptr) {
      FT_Done_Face(face);
    }
  }
};

FontFace::FontFace() : handles_(std::make_unique<Handles>()) {}

FontFace::~FontFace() = default;

bool FontFace::open(const std::string& path) {
  handles_ = std::make_unique<Handles>();
  pixelSize_ = 0;
  std::string error;
  bool read = false;
  try {
    read = ofReadDataFile(path, kMaxFileBytes, handles_->bytes, error);
  } catch (const std::bad_alloc&) {
    read = false;
  }
  if (library() == nullptr || !read ||
      FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(handles_->bytes.data()),
                         static_cast<FT_Long>(handles_->bytes.size()), 0, &handles_->face) != 0) {
    handles_ = std::make_unique<Handles>();
    return false;
  }
  const FT_Face face = handles_->face;
  const double em = face->units_per_EM;
  if (!FT_IS_SCALABLE(face) || em <= 0 || (face->bbox.xMax - face->bbox.xMin) > kMaxGlyphEms * em ||
      (face->bbox.yMax - face->bbox.yMin) > kMaxGlyphEms * em) {
    handles_ = std::make_unique<Handles>();
    return false;
  }
  handles_->pastTheEnd = glyphsPastTheEnd(handles_->face);
  return true;
}

bool FontFace::loadGlyph(char32_t code, int flags) {
  const FT_UInt index = FT_Get_Char_Index(handles_->face, code);
  const std::vector<bool>& past = handles_->pastTheEnd;
  if (index < past.size() && past[index]) {
    return false;
  }
  return FT_Load_Glyph(handles_->face, index, flags) == 0;
}

bool FontFace::isOpen() const {
  return handles_->face != nullptr;
}

bool FontFace::hasGlyph(char32_t code) const {
  return isOpen() && FT_Get_Char_Index(handles_->face, code) != 0;
}

bool FontFace::render(char32_t code, double pixelSize, bool antialiased, Bitmap& out) {
  FT_Face face = handles_->face;
  if (face == nullptr) {
    return false;
  }
  if (pixelSize != pixelSize_) {
    FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64));
    if (FT_Set_Char_Size(face, 0, std::max<FT_F26Dot6>(size, 1), 72, 72) != 0) {
      return false;
    }
    pixelSize_ = pixelSize;
  }
  FT_Int32 flags = antialiased ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_MONO;
  if (!loadGlyph(code, flags)) {
    return false;
  }
  FT_GlyphSlot slot = face->glyph;
  // The face's bounding box is only what its header says: each glyph is measured before a
  // bitmap is made for it.
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const double most = kMaxGlyphEms * pixelSize * 64 + 128;
    if (double(box.xMax) - box.xMin > most || double(box.yMax) - box.yMin > most) {
      return false;
    }
  }
  if (FT_Render_Glyph(slot, antialiased ? FT_RENDER_MODE_LIGHT : FT_RENDER_MODE_MONO) != 0) {
    return false;
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < out.width; ++x) {
      unsigned char value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                                : row[x];
      out.coverage[static_cast<size_t>(y) * out.width + x] = value;
    }
  }
  return true;
}

bool FontFace::outline(char32_t code, Outline& out) {
  FT_Face face = handles_->face;
  if (face == nullptr) {
    return false;
  }
  if (pixelSize_ != kOutlineEm) {
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(kOutlineEm * 64), 72, 72) != 0) {
      return false;
    }
    pixelSize_ = kOutlineEm;
  }
  if (!loadGlyph(code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
    return false;
  }
  out = Outline();
  OutlineBuilder builder{&out.contours, {}};
  FT_Outline_Funcs funcs{};
  funcs.move_to = moveTo;
  funcs.line_to = lineTo;
  funcs.conic_to = conicTo;
  funcs.cubic_to = cubicTo;
  if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &builder) != 0) {
    return false;
  }
  // Decomposing closes each contour by returning to its first point; GLU wants it once.
  for (std::vector<ofVec2f>& contour : out.contours) {
    if (contour.size() > 1 && contour.front() == contour.back()) {
      contour.pop_back();
    }
  }
  out.evenOdd = (face->glyph->outline.flags & FT_OUTLINE_EVEN_ODD_FILL) != 0;
  out.advance = static_cast<float>(face->glyph->advance.x / (64 * kOutlineEm));
  return true;
}
