/*
 * Draws text through the shared BitmapFont, the highlighted form over a padded box sized from the
 * text's cells.
 */
#include "kit/text/ofbitmapstring.h"

#include "kit/graphics/ofgraphics.h"
#include "kit/text/bitmapfont.h"

namespace {

constexpr float kPadding = 4;

}  // namespace

void ofDrawBitmapString(const std::string& text, float x, float y) {
  BitmapFont::shared().draw(text, x, y);
}

void ofDrawBitmapStringHighlight(const std::string& text, float x, float y,
                                 const ofColor& background, const ofColor& foreground) {
  ofRectangle cells = BitmapFont::cellBounds(text, x, y);
  // Fill, rectangle mode and colour change below; the matching pop gives the caller's back.
  ofPushStyle();
  ofFill();
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofSetColor(background);
  // Padding goes on both sides, so cells 40 wide get a box 48 wide.
  ofRect(cells.x - kPadding, cells.y - kPadding, cells.width + 2 * kPadding,
         cells.height + 2 * kPadding);
  ofSetColor(foreground);
  ofDrawBitmapString(text, x, y);
  ofPopStyle();
}

void ofDrawBitmapStringHighlight(const std::string& text, const ofPoint& position,
                                 const ofColor& background, const ofColor& foreground) {
  ofDrawBitmapStringHighlight(text, position.x, position.y, background, foreground);
}
