#include "scene/transition.h"

#include <algorithm>
#include <cmath>

#include "parameters/constants.h"

Transition::Transition(ofImage& outgoing, ofImage& incoming)
    : old_picture(outgoing.getTextureReference()), new_picture(incoming.getTextureReference()) {}

Transition::~Transition() = default;

void Transition::Setup() {}

void Transition::Update() {
  if (static_cast<double>(page_angle) <= kDoneAngle) {
    page_angle = static_cast<float>(static_cast<double>(page_angle) + kStep);
  }
  // Nothing draws a finished turn: its pictures would only take room.
  if (IsDone()) {
    old_picture.clear();
    new_picture.clear();
  }
}

bool Transition::IsDone() const {
  return static_cast<double>(page_angle) >= kDoneAngle;
}

float Transition::HalfLambert(ofVec3f a, ofVec3f b) {
  const float half = static_cast<float>(static_cast<double>(a.dot(b)) / -2.0 + 0.5);
  return half * half;
}

void Transition::Draw() {
  const float hcl = half_court_length;
  const float cl = court_length;
  const float hch = half_court_height;
  const bool blending = ofGetStyle().blending;
  const bool page_shown = page_angle >= 0 && page_angle <= 180;

  ofSetRectMode(OF_RECTMODE_CORNER);
  ofPushMatrix();
  ofMultMatrix(view_matrix);
  ofBackground(0);
  ofSetColor(255);
  // Both pictures are whole frames of a scene, opaque: blending them over the black would
  // only cost the rasteriser a read of every pixel.
  ofDisableAlphaBlending();
  // The images have negative heights so that they stand upright in the y-up world. Rows the
  // page hides are left out: the page is opaque, and drawing beneath it would cost the
  // rasteriser half the window on the frames where the page lies nearly flat.
  const int half = HalfRows();
  const int hidden = page_shown ? RowsUnderPage(page_angle, hcl, hch) : 0;
  const bool over_upper_half = page_angle < 90;
  DrawHalf(new_picture, true, -hcl, 2 * hch, cl, -hch, 0, over_upper_half ? half - hidden : half);
  DrawHalf(old_picture, false, -hcl, hch, cl, -hch, over_upper_half ? 0 : hidden, half);
  // The page is as opaque; only its back blends, as the incoming picture fades onto it.
  if (page_shown)
    DrawPage(hcl, cl, hch);
  ofPopMatrix();

  if (blending) {
    ofEnableAlphaBlending();
  } else {
    ofDisableAlphaBlending();
  }
}

void Transition::TurnPage(float angle, float hch) {
  ofTranslate(0, hch, 0);
  ofRotateX(angle);
  ofTranslate(0, -hch, 0);
}

int Transition::RowsUnderPage(float angle, float hcl, float hch) {
  const ofVec3f hinge = ofWorldToScreen(ofVec3f(0, hch, 0));
  ofPushMatrix();
  TurnPage(angle, hch);
  // The page's far edge: the top of the outgoing picture's upper half before the turn.
  const ofVec3f left = ofWorldToScreen(ofVec3f(-hcl, 2 * hch, 0));
  const ofVec3f right = ofWorldToScreen(ofVec3f(hcl, 2 * hch, 0));
  ofPopMatrix();
  // Coming towards the eye, the far edge reaches past both sides of the window, so every row
  // between it and the hinge is the page's from side to side.
  const float window_right = float(window_width);
  if (!(std::min(left.x, right.x) <= 0 && std::max(left.x, right.x) >= window_right))
    return 0;
  const float rows = std::min(std::fabs(left.y - hinge.y), std::fabs(right.y - hinge.y));
  // The row the edge crosses is partly the page's, and its samples reach half a pixel
  // either way.
  const int whole_rows = static_cast<int>(std::floor(rows)) - 2;
  return std::clamp(whole_rows, 0, HalfRows());
}

void Transition::DrawPage(float hcl, float cl, float hch) {
  ofPushMatrix();
  TurnPage(page_angle, hch);

  const bool front = page_angle < 90;
  const ofVec3f normal = ofVec3f(0, 0, front ? 1 : -1).rotated(page_angle, ofVec3f(1, 0, 0));
  const ofVec3f light = ofVec3f(0, 0, -1).normalized();
  const ofTexture& picture = front ? old_picture : new_picture;
  const float offset = front ? hch : 0;
  const float sign = front ? -1 : 1;
  const float x = -hcl;
  const float y = hch + offset;
  const float height = sign * hch;

  if (page_angle <= 90) {
    // The picture is opaque: nothing beneath it shows.
    ofSetColor(static_cast<int>(HalfLambert(light, normal) * 255));
    DrawHalf(picture, front, x, y, cl, height, 0, HalfRows());
  } else {
    ofSetColor(255);
    ofRect(-hcl, hch, cl, hch);
    ofEnableAlphaBlending();
    const float facing = ofVec3f(0, -1, 0).dot(normal);
    ofSetColor(255, 255, 255, static_cast<int>((facing + 1) * 255));
    DrawHalf(picture, front, x, y, cl, height, 0, HalfRows());
    ofDisableAlphaBlending();
  }
  ofPopMatrix();
}

int Transition::HalfRows() {
  return static_cast<int>(static_cast<double>(window_height) / 2.0);
}

void Transition::DrawHalf(const ofTexture& picture, bool top, float x, float y, float width,
                          float height, int first, int last) {
  if (last <= first)
    return;
  const float half = float(HalfRows());
  const float from = float(first) / half;
  const float to = float(last) / half;
  picture.drawSubsection(x, y + height * from, width, height * (to - from), 0,
                         (top ? 0 : half) + float(first), float(window_width), float(last - first));
}
