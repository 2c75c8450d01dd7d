/*
 * Turns from one picture to the next like a page hinged at mid-height. Both pictures are cut in
 * half; the new top and old bottom lie still while a page, old top in front and new bottom behind,
 * swings down over them. Update advances the angle, which alone decides what Draw shows.
 */
#include "app/transition.h"

#include "parameters/constants.h"

namespace {

void CropHalf(ofImage& half, ofImage& source, int top, int width, int height) {
  half.cropFrom(source, 0, top, width, height);
  half.reloadTexture();
}

}  // namespace

Transition::Transition(ofImage& outgoing, ofImage& incoming) {
  const int width = window_width;
  // Halves are cut in whole pixels: a height of 601 gives two of 300 and drops the last row.
  const int half_height = static_cast<int>(static_cast<double>(window_height) / 2.0);
  CropHalf(old_top, outgoing, 0, width, half_height);
  CropHalf(old_bottom, outgoing, half_height, width, half_height);
  CropHalf(new_top, incoming, 0, width, half_height);
  CropHalf(new_bottom, incoming, half_height, width, half_height);
}

Transition::~Transition() = default;

void Transition::Setup() {}

void Transition::Update() {
  if (static_cast<double>(page_angle) <= kDoneAngle) {
    page_angle = static_cast<float>(static_cast<double>(page_angle) + kStep);
  }
}

bool Transition::IsDone() const { return static_cast<double>(page_angle) >= kDoneAngle; }

float Transition::GetPageAngle() const { return page_angle; }

float Transition::HalfLambert(ofVec3f a, ofVec3f b) {
  // Facing the light the dot product is -1 and the result 1; at 60 degrees it is -0.5, giving 0.75
  // squared, a grey of 143.
  const float half = static_cast<float>(static_cast<double>(a.dot(b)) / -2.0 + 0.5);
  return half * half;
}

void Transition::Draw() {
  const float hcl = half_court_length;
  const float cl = court_length;
  const float hch = half_court_height;
  // DrawPage switches blending on and off, so the caller's setting is noted here and put back at
  // the end.
  const bool blending = ofGetStyle().blending;

  ofSetRectMode(OF_RECTMODE_CORNER);
  ofPushMatrix();
  ofMultMatrix(view_matrix);
  ofBackground(0);
  ofSetColor(255);
  // The images have negative heights so that they stand upright in the y-up world.
  new_top.draw(-hcl, 2 * hch, cl, -hch);
  old_bottom.draw(-hcl, hch, cl, -hch);
  if (page_angle >= 0 && page_angle <= 180) DrawPage(hcl, cl, hch);
  ofPopMatrix();

  if (blending) {
    ofEnableAlphaBlending();
  } else {
    ofDisableAlphaBlending();
  }
}

void Transition::DrawPage(float hcl, float cl, float hch) {
  ofPushMatrix();
  // Moving the line y = hch to the origin and back makes it the hinge.
  ofTranslate(0, hch, 0);
  ofRotateX(page_angle);
  ofTranslate(0, -hch, 0);

  const bool front = page_angle < 90;
  const ofVec3f normal = ofVec3f(0, 0, front ? 1 : -1).rotated(page_angle, ofVec3f(1, 0, 0));
  const ofVec3f light = ofVec3f(0, 0, -1).normalized();
  ofImage& picture = front ? old_top : new_bottom;
  const float offset = front ? hch : 0;
  const float sign = front ? -1 : 1;
  const float x = -hcl;
  const float y = hch + offset;
  // The back is drawn upward from the hinge, upside down, so that the half turn lands it upright
  // on the lower half.
  const float height = sign * hch;

  if (page_angle <= 90) {
    ofSetColor(0);
    ofRect(x, y, cl, height);
    ofSetColor(static_cast<int>(HalfLambert(light, normal) * 255));
    picture.draw(x, y, cl, height);
  } else {
    ofSetColor(255);
    ofRect(-hcl, hch, cl, hch);
    ofEnableAlphaBlending();
    const float facing = ofVec3f(0, -1, 0).dot(normal);
    // Past 90 degrees the new picture fades in over white: facing is about -1 just after 90, -0.5
    // at 150 (alpha 127) and 0 at 180, fully opaque.
    ofSetColor(255, 255, 255, static_cast<int>((facing + 1) * 255));
    picture.draw(x, y, cl, height);
    ofDisableAlphaBlending();
  }
  ofPopMatrix();
}
