#include "scenes/introduction/introductionview.h"

#include <iostream>
#include <string>

#include "parameters/constants.h"
#include "scenes/introduction/introductionmodel.h"
#include "utilities/utilities.h"

namespace {
constexpr float kSide = 0.5f;

// The worker's part: pixels only, no GL. Empty pixels for a missing or broken
// file, named in one line.
ofPixels Decode(const std::string& path) {
  ofPixels pixels;
  std::string error;
  // One insertion, so the line stays whole beside the frame thread's output.
  if (!ofImageCodec::load(path, pixels, error)) std::cerr << error + '\n';
  return pixels;
}
}  // namespace

IntroductionView::IntroductionView()
    : decoded(std::async(std::launch::async, Decode, ofToDataPath("intro_drivingScreen 2.png"))) {}

const ofImage& IntroductionView::Picture() {
  if (decoded.valid()) {
    const ofPixels pixels = decoded.get();
    if (pixels.isAllocated()) image.setFromPixels(pixels);
  }
  return image;
}

IntroductionView::~IntroductionView() = default;

void IntroductionView::Setup() const {
  ofSetFrameRate(int(frame_rate));
  ofSetVerticalSync(true);
  ofEnableAlphaBlending();
  ofEnableSmoothing();
}

void IntroductionView::Draw(Model& base) {
  IntroductionModel& model = dynamic_cast<IntroductionModel&>(base);
  ofBackground(0, 0, 0);
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofSetColor(255, 255, 255);
  Picture().draw(0, 0);
  ofSetRectMode(OF_RECTMODE_CENTER);
  ofPushMatrix();
  ofMultMatrix(view_matrix);
  for (b2Body* box : model.boxes) DrawBox(OpenFrameworksVector(box->GetPosition()), box->GetAngle());
  ofPopMatrix();
}

void IntroductionView::DrawBox(ofVec2f position, float angle) {
  ofPushStyle();
  ofPushMatrix();
  ofTranslate(position.x, position.y, 0);
  ofRotateZ(ofRadToDeg(angle));
  ofNoFill();
  ofSetLineWidth(rect_line_width);
  ofSetColor(255, 255, 255);
  ofRect(0, 0, kSide, kSide);
  ofPopMatrix();
  ofPopStyle();
}
