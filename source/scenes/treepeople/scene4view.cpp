#include "scenes/treepeople/scene4view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/of.h"
#include "parameters/constants.h"
#include "utilities/utilities.h"

namespace {
constexpr float kLeft[Scene4Model::kTreePeople] = {870, 785, 706, 596, 490};
constexpr float kTop[Scene4Model::kTreePeople] = {157, 201, 272, 273, 334};
// Pictures tremble, and the court shakes, only in the middle of a rise.
constexpr float kStillFrom = 0.9f;
constexpr float kParticleSide = 0.5f;
// Trail points further apart than this (squared) are a serve or a deletion apart.
constexpr float kTrailGapSquared = 5;
const ofColor kUnreached(168, 168, 168, 25);

bool Rising(float g) {
  return g > 0 && g < kStillFrom;
}

// Picture k is the file "tree(k + 1).png".
std::vector<std::string> TreeFiles() {
  std::vector<std::string> files;
  for (int k = 0; k < Scene4Model::kTreePeople; ++k)
    files.push_back("tree" + std::to_string(k + 1) + ".png");
  return files;
}

}  // namespace

Scene4View::Scene4View() : background("tree bg.png"), trees(WorkerPicture::InTurn(TreeFiles())) {}

float Scene4View::H01(float x) {
  return 3 * x * x - 2 * x * x * x;
}

ofVec2f Scene4View::PicturePosition(int k, float g) {
  const float height = window_height;
  return ofVec2f(kLeft[k], height - (height - kTop[k]) * H01(g));
}

void Scene4View::Setup() {
  ofSetFrameRate(int(frame_rate));
  ofSetVerticalSync(true);
  ofEnableAlphaBlending();
  ofEnableSmoothing();
}

void Scene4View::Draw(Model& base) {
  Scene4Model& model = dynamic_cast<Scene4Model&>(base);
  ofBackground(0, 0, 0);
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofSetColor(255, 255, 255);
  // The pictures risen all the way stand still from the back forward: with the background
  // they are one picture, painted again only when another one has risen.
  const int still = StillTreePeople(model);
  if (still > 0) {
    backdrop.Draw(still, [&] {
      background.Image().draw(0, 0);
      DrawTreePeople(model, 0, still);
    });
  } else {
    background.Image().draw(0, 0);
  }
  DrawTreePeople(model, still, Scene4Model::kTreePeople);
  model.dialogue.Draw();

  ofPushMatrix();
  ofMultMatrix(view_matrix);
  ofPushMatrix();
  if (std::any_of(model.growth.begin(), model.growth.end(), Rising)) {
    const float dx = court_length / window_width * ofDrawingRandom().randomf();
    const float dy = court_height / window_height * ofDrawingRandom().randomf();
    ofTranslate(dx, dy, 0);
  }
  DrawParticles(model);
  DrawCourt();
  DrawNet();
  DrawRacket(model.racket_position);
  ofPopMatrix();
  if (model.ball != nullptr)
    DrawBall(model, OpenFrameworksVector(model.ball->GetPosition()));
  ofPopMatrix();
}

int Scene4View::StillTreePeople(const Scene4Model& model) {
  int still = 0;
  while (still < Scene4Model::kTreePeople && model.FullyGrown(Scene4Model::kTreePeople - 1 - still))
    ++still;
  return still;
}

// A picture that has not begun to rise lies wholly below the window.
void Scene4View::DrawTreePeople(const Scene4Model& model, int first, int last) {
  for (int k = first; k < last; ++k) {
    const float g = model.growth[Scene4Model::kTreePeople - 1 - k];
    if (g <= 0)
      continue;
    ofSetColor(model.story_index >= k + 1 ? ofColor::white : kUnreached);
    ofVec2f jitter(0, 0);
    if (Rising(g)) {
      jitter.x = ofDrawingRandom().randomf();
      jitter.y = ofDrawingRandom().randomf();
    }
    const ofVec2f corner = PicturePosition(k, g) + jitter;
    trees[k].Image().draw(corner.x, corner.y);
  }
}

void Scene4View::DrawParticles(const Scene4Model& model) {
  ofSetRectMode(OF_RECTMODE_CENTER);
  for (const Scene4Model::Particle& particle : model.particles) {
    ofPushStyle();
    ofPushMatrix();
    ofTranslate(particle.position.x, particle.position.y, 0);
    ofRotateZ(ofRadToDeg(particle.angle));
    ofFill();
    ofSetLineWidth(rect_line_width);
    ofSetColor(255, 255, 255, int(std::floor(particle.life * 64)));
    ofRect(0, 0, 0, kParticleSide, kParticleSide);
    ofPopMatrix();
    ofPopStyle();
  }
  ofSetRectMode(OF_RECTMODE_CORNER);
}

void Scene4View::DrawCourt() {
  ofPushStyle();
  ofSetColor(0, 0, 0);
  ofRect(-half_court_length, court_thickness, court_length, -10);
  ofPopStyle();
}

void Scene4View::DrawNet() {
  ofPushStyle();
  ofSetColor(0, 0, 0);
  ofRect(-half_net_thickness, net_height + court_thickness, net_thickness, -net_height);
  ofPopStyle();
}

void Scene4View::DrawRacket(ofVec2f position) {
  ofPushStyle();
  ofSetColor(0, 0, 0);
  ofCircle(position, racket_radius);
  ofPopStyle();
}

void Scene4View::DrawBall(const Scene4Model& model, ofVec2f position) {
  const std::deque<ofVec3f>& points = model.trail_positions;
  const std::deque<ofVec3f>& wobble = model.trail_wobble;
  const int n = int(points.size());
  // A trail length set to 0 on the panel still leaves the points drawable.
  const float length = float(std::max(1, int(ball_trail_length)));
  // Older points wobble most; the newest takes no offset, as there is none after it.
  std::vector<ofVec3f> shown(points.begin(), points.end());
  for (int j = 0; j + 1 < n; ++j)
    shown[j] += wobble[j + 1] * (float(n - 1 - j) / length);
  ofPushStyle();
  ofNoFill();
  for (int j = 1; j < n; ++j) {
    if ((points[j] - points[j - 1]).lengthSquared() >= kTrailGapSquared)
      continue;
    const int alpha = int(ofClamp(std::floor(float(j) / length * 255), 0, 255));
    ofSetColor(0, 0, 0, alpha);
    ofLine(shown[j - 1], shown[j]);
  }
  ofFill();
  ofSetColor(0, 0, 0);
  ofCircle(position, ball_radius);
  ofPopStyle();
}
