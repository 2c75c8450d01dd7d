#pragma once
// The drawing style that ofPushStyle saves and ofPopStyle restores.
//
//   ofPushStyle();
//   ofNoFill();
//   ofSetLineWidth(3);
//   ofSetColor(255, 0, 0);
//   ofRect(10, 10, 100, 50);   // a red outline 3 pixels wide
//   ofPopStyle();              // filled, 1 pixel, the colour before

#include "kit/math/ofcolor.h"

enum ofRectMode { OF_RECTMODE_CORNER = 0, OF_RECTMODE_CENTER = 1 };

struct ofStyle {
  ofColor color = ofColor::white;
  ofColor bgColor = ofColor(200);
  ofRectMode rectMode = OF_RECTMODE_CORNER;
  bool bFill = true;
  // Source-alpha blending; off, a colour's alpha is written as it is.
  bool blending = false;
  // Recorded for ofGetStyle; shapes smooth their edges either way when the window asked for
  // samples.
  bool smoothing = false;
  // Segments of a full circle.
  int circleResolution = 20;
  // In window pixels, whatever the current transform.
  float lineWidth = 1;
};
