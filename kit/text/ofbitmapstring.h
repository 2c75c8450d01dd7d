#pragma once
// Fixed 8 x 13-pixel text: 8 pixels a character, y is the first line's baseline, each "\n"
// starts a line 13.6 pixels lower (kept to whole pixels). Drawn in the current colour and
// matrix; glyph edges are always blended.
//
//   ofSetColor(0);
//   ofDrawBitmapString("Practice", 20, 30);
//   ofDrawBitmapString(score, 20, 50);                  // anything ofToString takes
//   ofDrawBitmapStringHighlight("Two\nlines", 100, 100, ofColor(0, 0, 0, 32), ofColor::black);

#include <string>

#include "kit/math/ofcolor.h"
#include "kit/math/ofvec3f.h"
#include "kit/utils/ofstring.h"

void ofDrawBitmapString(const std::string& text, float x, float y);

template <class T>
void ofDrawBitmapString(const T& value, float x, float y) {
  ofDrawBitmapString(ofToString(value), x, y);
}

// The text as ofDrawBitmapString draws it, over a filled box of the background colour that
// covers every line with 4 pixels to spare around the characters' cells.
void ofDrawBitmapStringHighlight(const std::string& text, float x, float y,
                                 const ofColor& background = ofColor::black,
                                 const ofColor& foreground = ofColor::white);
void ofDrawBitmapStringHighlight(const std::string& text, const ofPoint& position,
                                 const ofColor& background = ofColor::black,
                                 const ofColor& foreground = ofColor::white);
