/*
 * Draws the picture in window pixels, then switches to world units for the squares, whose
 * positions and angles come straight from their Box2D bodies.
 */
#include "scenes/introduction/introductionview.h"

#include "parameters/constants.h"
#include "scenes/introduction/introductionmodel.h"
#include "utilities/utilities.h"

namespace {
// Full side, twice the half extent the controller gives the body; change both together or outlines
// and collisions disagree.
constexpr float kSide = 0.5f;
}  // namespace

IntroductionView::IntroductionView() : picture("intro_drivingScreen 2.png") {}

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
  picture.Image().draw(0, 0);
  // With centred rectangles, each outline turns about its body's position.
  ofSetRectMode(OF_RECTMODE_CENTER);
  ofPushMatrix();
  ofMultMatrix(view_matrix);
  for (b2Body* box : model.boxes)
    DrawBox(OpenFrameworksVector(box->GetPosition()), box->GetAngle());
  ofPopMatrix();
}

void IntroductionView::DrawBox(ofVec2f position, float angle) {
  ofPushStyle();
  ofPushMatrix();
  ofTranslate(position.x, position.y, 0);
  // Box2D angles are radians and ofRotateZ takes degrees: PI / 2 becomes 90.
  ofRotateZ(ofRadToDeg(angle));
  ofNoFill();
  ofSetLineWidth(rect_line_width);
  ofSetColor(255, 255, 255);
  ofRect(0, 0, kSide, kSide);
  ofPopMatrix();
  ofPopStyle();
}
