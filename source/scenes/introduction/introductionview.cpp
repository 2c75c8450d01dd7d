#include "scenes/introduction/introductionview.h"

#include <string>

#include "parameters/constants.h"
#include "scenes/introduction/introductionmodel.h"
#include "utilities/utilities.h"

namespace {
constexpr float kSide = 0.5f;
}  // namespace

IntroductionView::IntroductionView()
    : decoded(std::async(std::launch::async, [path = ofToDataPath("intro_drivingScreen 2.png")] {
        // Pixels only, no GL; empty for a missing or broken file.
        ofPixels pixels;
        ofLoadImage(pixels, path);
        return pixels;
      })) {}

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
