#include "scenes/treepeople/backdrop.h"

#include "parameters/constants.h"

void Backdrop::Draw(int version, const std::function<void()>& paint) {
  const float density = ofGetPixelDensity();
  const bool lost = !picture.isAllocated() || density != painted_density;
  // A buffer that cannot be made is named once, not every frame: the pictures are then drawn
  // one by one, as they would be without a backdrop.
  if (lost && density != failed_density) {
    picture.allocate(int(window_width), int(window_height), GL_RGBA);
    if (!picture.isAllocated())
      failed_density = density;
  }
  ofPushStyle();
  if (!picture.isAllocated()) {
    paint();
    ofPopStyle();
    return;
  }
  if (lost || version != painted_version) {
    picture.begin(true);
    ofBackground(0, 0, 0);
    paint();
    picture.end();
    painted_version = version;
    painted_density = density;
  }
  ofPopStyle();
  // Painted on opaque black, the picture is opaque: blending it would only read the pixels
  // beneath.
  ofPushStyle();
  ofDisableAlphaBlending();
  ofSetColor(255, 255, 255);
  picture.draw(0, 0, window_width, window_height);
  ofPopStyle();
}
