#pragma once

#include <string>

#include "dialogue/dialogue.h"

// The dialogue drawn in the game's monospaced TrueType face, in the
// foreground colour and without a box; FontSize steps of the script reload
// the face at the new size. Scripts and timing are the plain dialogue's.
//
//   FontDialogue title;
//   title.Position("spot", ofVec3f(100, 100, 0)).FontSize(32).Message("Part I", "spot");
class FontDialogue : public Dialogue {
 public:
  FontDialogue();

  // Truncated to whole points.
  void SetFontSize(float size) override;
  // The first line's baseline at the point.
  void DrawString(const std::string& text, const ofVec3f& point) override;

 private:
  void LoadFont();

  ofTrueTypeFont font;
};
