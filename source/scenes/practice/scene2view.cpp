#include "scenes/practice/scene2view.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "parameters/constants.h"
#include "scenes/practice/scene2model.h"
#include "utilities/utilities.h"

namespace {

// Segments enough for a circle of that radius (world units) to look round on
// screen, its outline straying at most a quarter pixel: a ball is some six
// pixels across, and drawing 1500 of them costs by the triangle.
int RoundEnough(float radius) {
  constexpr int kFewest = 8;
  constexpr int kMost = 32;
  const float pixels = radius * (window_width / court_length);
  if (!(pixels > 0.25f))
    return kFewest;
  const int needed = int(std::ceil(PI / std::acos(1 - 0.25f / pixels)));
  return std::clamp(needed, kFewest, kMost);
}

}  // namespace

Scene2View::Scene2View() {
  background_image.loadImage("500ball.png");
  font.loadFont(font_filename, 2, true, false, true, 0, 0);
}

void Scene2View::Setup() {
  ofSetFrameRate(int(frame_rate));
  ofSetVerticalSync(true);
  ofEnableAlphaBlending();
  ofEnableSmoothing();
}

std::string Scene2View::CounterText(float count, float goal) {
  std::ostringstream text;
  if (count < 1000)
    text << ' ';
  if (count < 100)
    text << ' ';
  if (count < 10)
    text << ' ';
  text << count << '/' << goal;
  return text.str();
}

float Scene2View::Darkness(const Scene2Model& model) {
  const int most = max_balls;
  // max_balls may be slid down to 0 (or below the count) on the panel.
  if (most <= 0)
    return 0;
  return ofClamp(model.right_count / most, 0, 1);
}

float Scene2View::Tilt(const Scene2Model& model) {
  const float n = float(model.balls.size());
  return 5 * (model.left_count / (n + 1) - model.right_count / (n + 1));
}

void Scene2View::Draw(Model& base) {
  Scene2Model& model = dynamic_cast<Scene2Model&>(base);
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofSetColor(ofColor::white.getLerped(ofColor::black, Darkness(model)));
  background_image.draw(0, 0);
  model.dialogue.Draw();

  ofPushMatrix();
  ofMultMatrix(view_matrix);
  ofRotateZ(Tilt(model));

  ofPushMatrix();
  // Upright text in the y-up world.
  ofScale(1, -1, 1);
  ofSetColor(255, 0, 0);
  font.drawStringAsShapes(CounterText(model.right_count, max_balls_goal), -9, -half_court_height);
  ofPopMatrix();

  DrawCourt();
  DrawNet();
  DrawRacket(model.racket_position);
  ofPushStyle();
  for (const b2Body* ball : model.balls) {
    DrawBall(model, model.scale.ToCourt(ball->GetPosition()),
             model.scale.ToCourt(ball->GetFixtureList()->GetShape()->m_radius), ball->GetAngle());
  }
  ofPopStyle();
  ofPopMatrix();
}

void Scene2View::DrawCourt() {
  ofSetColor(0, 0, 0);
  ofRect(-half_court_length - 1, court_thickness, court_length + 2, -5 * court_thickness);
}

void Scene2View::DrawNet() {
  ofSetColor(0, 0, 0);
  ofRect(-half_net_thickness, net_height + court_thickness, net_thickness, -net_height);
}

void Scene2View::DrawRacket(ofVec2f position) {
  ofSetColor(0, 0, 0);
  ofCircle(position, racket_radius);
}

void Scene2View::DrawBall(Scene2Model&, ofVec2f position, float radius, float) {
  ofSetColor(0, 0, 0);
  ofSetCircleResolution(RoundEnough(radius));
  ofCircle(position, radius);
}
