/*
 * Draws the script's text with one loaded font, which is loaded at construction and again on every
 * size change.
 */
#include "dialogue/fontdialogue.h"

namespace {
const char* const kFontFile = "UbuntuMono-R.ttf";
}

FontDialogue::FontDialogue() {
  LoadFont();
}

void FontDialogue::SetFontSize(float size) {
  // Stored first because LoadFont reads it; 14.9 loads as 14.
  font_size = size;
  LoadFont();
}

void FontDialogue::DrawString(const std::string& text, const ofVec3f& point) {
  ofSetColor(foreground);
  font.drawString(text, point.x, point.y);
}

void FontDialogue::LoadFont() {
  font.loadFont(kFontFile, static_cast<int>(font_size), true, false, false, 0.3f, 0);
}
