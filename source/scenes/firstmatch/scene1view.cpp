/*
 * Draws one frame from the model without changing its progress values. The background is drawn
 * first, then the title and the speakers' lines in window coordinates, so these stay upright while
 * the court turns; the court, rackets and ball come last and cover them. Background and court go
 * through the same transform and therefore turn as one.
 */
#include "scenes/firstmatch/scene1view.h"

#include <algorithm>
#include <cmath>

#include "parameters/constants.h"
#include "scenes/firstmatch/scene1model.h"
#include "utilities/utilities.h"

namespace {
int Alpha(float amount) {
  return int(std::floor(amount * 255));
}

// The view's pictures, in the order they are decoded.
enum Picture { kBackground, kTitle };
}  // namespace

Scene1View::Scene1View()
    : pictures(WorkerPicture::InTurn({"scene1.png", "TITLE ivel request.png"})) {}

// Does not clamp: progress within 0..1 stays there, with 0.25 giving 0.15625 and 0.5 giving 0.5.
float Scene1View::H01(float x) {
  return 3 * x * x - 2 * x * x * x;
}

void Scene1View::Setup() {
  ofSetFrameRate(int(frame_rate));
  ofSetVerticalSync(true);
  ofEnableAlphaBlending();
  ofEnableSmoothing();
}

// The calls act on a point in reverse order: the court centre moves to the origin, the turn
// happens there, then the centre moves back. At progress 1, (x, y) lands on (-x, court_height -
// y).
void Scene1View::ApplyCourtTransform(const Scene1Model& model) {
  ofMultMatrix(view_matrix);
  ofTranslate(0, court_height / 2, 0);
  ofRotateZ(H01(model.flip_progress) * 180);
  ofTranslate(0, -court_height / 2, 0);
}

void Scene1View::Draw(Model& base) {
  Scene1Model& model = dynamic_cast<Scene1Model&>(base);
  ofBackground(0, 0, 0);
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofSetColor(255, 255, 255);

  ofPushMatrix();
  ApplyCourtTransform(model);
  ofSetColor(255, 255, 255);
  ofSetRectMode(OF_RECTMODE_CENTER);
  // World units per picture pixel. The negative y scale below turns the picture upright, since its
  // rows run downwards while world y runs up; the offset divided by s comes out at
  // half_court_height.
  const float s = court_length / window_width;
  ofScale(s, -s, 1);
  pictures[kBackground].Image().draw(0, -half_court_height / s);
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofPopMatrix();

  if (model.title_progress > 0) {
    ofPushMatrix();
    ofTranslate(window_width / 2.0f, window_height / 2.0f, 0);
    ofSetColor(255, 255, 255, std::min(255, Alpha(model.title_progress)));
    // Grows from a fifth to full size: progress 0.5 gives 0.6.
    const float scale = 0.2f + 0.8f * model.title_progress;
    ofScale(scale, scale, 1);
    ofSetRectMode(OF_RECTMODE_CENTER);
    pictures[kTitle].Image().draw(0, 0);
    ofSetRectMode(OF_RECTMODE_CORNER);
    ofPopMatrix();
  }

  ofSetColor(255, 255, 255);
  model.dialogue.Draw();

  ofPushMatrix();
  ApplyCourtTransform(model);
  DrawCourt(model);
  DrawNet(model);
  DrawRacket(model.racket1_position);
  DrawRacket(model.racket2_position);
  if (model.ball != nullptr) {
    DrawBall(OpenFrameworksVector(model.ball->GetPosition()), model.ball->GetAngle());
  }
  ofPopMatrix();
}

void Scene1View::DrawCourt(Scene1Model& model) {
  const float hnt = half_net_thickness;
  const float ct = court_thickness;
  const float length = court_length;
  ofPushStyle();
  ofSetColor(0, 0, 0);
  ofRect(hnt - length, ct, length, -10);
  // On the right half the floor fades out while the ceiling below fades in. At ceiling_fade 0.25
  // their alphas are 215 and 39.
  ofSetColor(0, 0, 0, Alpha(H01(1 - model.ceiling_fade)));
  ofRect(hnt, ct, length, -10);
  if (model.ceiling_fade > 0) {
    ofSetColor(0, 0, 0, Alpha(H01(model.ceiling_fade)));
    ofRect(-hnt, court_height - ct, length, 10);
  }
  ofPopStyle();
}

void Scene1View::DrawNet(Scene1Model& model) {
  const float hnt = half_net_thickness;
  ofPushStyle();
  ofSetColor(0, 0, 0);
  ofRect(-hnt, net_height + court_thickness, net_thickness, -net_height);
  if (model.ceiling_fade > 0) {
    ofSetColor(0, 0, 0, Alpha(H01(model.ceiling_fade)));
    ofRect(-hnt, court_height - net_height - court_thickness, net_thickness, net_height);
  }
  ofPopStyle();
}

void Scene1View::DrawRacket(ofVec2f position) {
  ofPushStyle();
  ofSetColor(0, 0, 0);
  ofCircle(position, racket_radius);
  ofPopStyle();
}

void Scene1View::DrawBall(ofVec2f position, float angle) {
  ofPushStyle();
  ofSetColor(0, 0, 0);
  ofCircle(position, ball_radius);
  ofSetColor(255, 255, 255);
  // The white diameter makes the ball's spin visible; angle is in radians.
  const ofVec2f spoke = ball_radius * ofVec2f(std::cos(angle), std::sin(angle));
  ofLine(position - spoke, position + spoke);
  ofPopStyle();
}
