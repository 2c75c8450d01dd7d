#pragma once
// Drawing: background, colour and style, the matrix stack and shapes. Every shape is turned
// into triangles on the CPU, transformed there and batched into one streaming vertex buffer;
// a new draw call starts only when the texture or the blending changes, or when drawing
// moves to another target (ofFbo::begin/end, ofBackground, end of frame).
//
//   ofBackground(0);
//   ofSetColor(255);
//   ofPushMatrix();
//   ofTranslate(512, 320);
//   ofRotateZ(45);
//   ofSetRectMode(OF_RECTMODE_CENTER);
//   ofRect(0, 0, 100, 100);           // a white diamond in the middle of the window
//   ofPopMatrix();
//   ofNoFill();
//   ofSetLineWidth(2);
//   ofCircle(100, 100, 40);           // a ring, 2 pixels wide

#include <vector>

#include "kit/graphics/ofstyle.h"
#include "kit/math/ofcolor.h"
#include "kit/math/ofmatrix4x4.h"
#include "kit/math/ofrectangle.h"
#include "kit/math/ofvec3f.h"

// Clears the current target (window or ofFbo) to the colour and remembers it; the window is
// cleared to the remembered colour at the start of every frame.
void ofBackground(int brightness, int alpha = 255);
void ofBackground(int r, int g, int b, int a = 255);
void ofBackground(const ofColor& color);

void ofSetColor(int r, int g, int b);
void ofSetColor(int r, int g, int b, int a);
void ofSetColor(int grey);
void ofSetColor(const ofColor& color);

void ofFill();
void ofNoFill();
void ofSetLineWidth(float width);
void ofSetRectMode(ofRectMode mode);
ofRectMode ofGetRectMode();
void ofEnableAlphaBlending();
void ofDisableAlphaBlending();
void ofEnableSmoothing();
void ofSetCircleResolution(int resolution);
void ofPushStyle();
void ofPopStyle();
const ofStyle& ofGetStyle();
void ofSetStyle(const ofStyle& style);

// The screen set-up every frame starts with: a perspective projection with a 60 degree
// vertical field of view, the camera placed so that the z = 0 plane maps 1:1 to window
// pixels, origin top left, y down, and an identity model-view matrix.
void ofSetupScreenPerspective(float width, float height, float fov = 60);

void ofPushMatrix();
void ofPopMatrix();
// Each of these acts before what the current matrix already does (as glTranslate and
// friends): ofMultMatrix(m) makes the current matrix m * current for row vectors.
void ofTranslate(float x, float y, float z = 0);
void ofRotate(float degrees, float axisX, float axisY, float axisZ);
void ofRotateX(float degrees);
void ofRotateZ(float degrees);
void ofScale(float x, float y, float z = 1);
void ofMultMatrix(const ofMatrix4x4& matrix);
// Kit extension: where a point of the current coordinates lands in the picture, in pixels from
// its top left (z its depth in [-1, 1]).
ofVec3f ofWorldToScreen(const ofVec3f& point);

// Rectangles honour the rect mode (corner or centre) and take signed sizes.
void ofRect(float x, float y, float w, float h);
void ofRect(float x, float y, float z, float w, float h);
void ofRect(const ofPoint& p, float w, float h);
void ofRect(const ofRectangle& r);
void ofCircle(float x, float y, float radius);
void ofCircle(float x, float y, float z, float radius);
void ofCircle(const ofPoint& p, float radius);
void ofLine(float x1, float y1, float x2, float y2);
void ofLine(float x1, float y1, float z1, float x2, float y2, float z2);
void ofLine(const ofPoint& a, const ofPoint& b);
void ofTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
void ofTriangle(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                float z3);
void ofTriangle(const ofPoint& a, const ofPoint& b, const ofPoint& c);
// Filled triangles, three vertices each, in the current colour and matrix.
void ofDrawTriangleList(const std::vector<ofVec3f>& vertices);

// GL draw calls of the last completed frame.
int ofGetDrawCallCount();
