#include "scene/transition.h"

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

  ofSetRectMode(OF_RECTMODE_CORNER);
  ofPushMatrix();
  ofMultMatrix(view_matrix);
  ofBackground(0);
  ofSetColor(255);
  // Both pictures are whole frames of a scene, opaque: blending them over the black would
  // only cost the rasteriser a read of every pixel.
  ofDisableAlphaBlending();
  // The images have negative heights so that they stand upright in the y-up world.
  DrawHalf(new_picture, true, -hcl, 2 * hch, cl, -hch);
  DrawHalf(old_picture, false, -hcl, hch, cl, -hch);
  if (blending)
    ofEnableAlphaBlending();
  if (page_angle >= 0 && page_angle <= 180)
    DrawPage(hcl, cl, hch);
  ofPopMatrix();

  if (blending) {
    ofEnableAlphaBlending();
  } else {
    ofDisableAlphaBlending();
  }
}

void Transition::DrawPage(float hcl, float cl, float hch) {
  ofPushMatrix();
  ofTranslate(0, hch, 0);
  ofRotateX(page_angle);
  ofTranslate(0, -hch, 0);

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
    DrawHalf(picture, front, x, y, cl, height);
  } else {
    ofSetColor(255);
    ofRect(-hcl, hch, cl, hch);
    ofEnableAlphaBlending();
    const float facing = ofVec3f(0, -1, 0).dot(normal);
    ofSetColor(255, 255, 255, static_cast<int>((facing + 1) * 255));
    DrawHalf(picture, front, x, y, cl, height);
    ofDisableAlphaBlending();
  }
  ofPopMatrix();
}

void Transition::DrawHalf(const ofTexture& picture, bool top, float x, float y, float width,
                          float height) {
  const float half = static_cast<float>(static_cast<int>(static_cast<double>(window_height) / 2.0));
  picture.drawSubsection(x, y, width, height, 0, top ? 0 : half, float(window_width), half);
}
