#pragma once
#include <string>

#include "tools/assetgen/path.h"

namespace assetgen {

// The outlines of a TrueType face, for lettering drawn as shapes (so it can be wobbled,
// washed and inked like everything else). Only the printable ASCII range is used. The face is
// found by name through fontconfig; a missing one is reported once, in one line.
//   Font font("DejaVu Serif", "Book");
//   if (font.IsLoaded()) canvas.Paint(Rasterizer::Fill(font.Outline("gravity", {40, 600}, 32), w,
//   h), ink);
class Font {
 public:
  Font(const std::string& family, const std::string& style);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool IsLoaded() const { return face_ != nullptr; }
  // The text's outline with its baseline starting at origin, size the em in pixels.
  Path Outline(const std::string& text, Vec2 origin, float size) const;
  // How far the pen moves over the text at that size.
  float Advance(const std::string& text, float size) const;

 private:
  // Sets the text from origin, adding the outlines to path when one is given; returns the advance.
  float Set(const std::string& text, Vec2 origin, float size, Path* path) const;
  struct Library;
  Library* library_ = nullptr;
  void* face_ = nullptr;
};

}  // namespace assetgen
