#include "scenes/opponents/scene3view.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "parameters/constants.h"
#include "scene/transition.h"
#include "scenes/opponents/roster.h"
#include "scenes/opponents/scene3model.h"
#include "utilities/utilities.h"

namespace {
int Alpha(float amount) {
  return int(amount * 255);
}
static_assert(CardDeck::kCards == Roster::kSize, "a card for each opponent");
}  // namespace

float Scene3View::HalfLambert(ofVec3f light, ofVec3f normal) {
  const float lit = 0.5f - light.dot(normal) / 2;
  return lit * lit;
}

// As early as the scene is made: the first picture, for the page turn, waits
// for card 0.
Scene3View::Scene3View() {
  cards.Load();
}

void Scene3View::Setup() {
  ofSetFrameRate(int(frame_rate));
  ofSetVerticalSync(true);
  ofEnableAlphaBlending();
  ofEnableSmoothing();
}

const ofImage& Scene3View::TopHalf(int k) {
  return cards.Top(std::min(k, CardDeck::kCards - 1));
}

const ofImage& Scene3View::BottomHalf(int k) {
  return cards.Bottom(std::min(k, CardDeck::kCards - 1));
}

void Scene3View::Draw(Model& base) {
  Scene3Model& model = dynamic_cast<Scene3Model&>(base);
  // Points only grow: once the flap has fallen, the cards before the one on
  // the board never show again (the last point starts no flap, and the
  // backdrop stays on the last card).
  if (model.flap_angle >= 180)
    cards.Keep(std::min(model.points, CardDeck::kCards - 1));
  ofBackground(0, 0, 0);
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofPushMatrix();
  ofMultMatrix(view_matrix);
  DrawBackdrop(model);
  DrawCourt();
  DrawNet();
  DrawRacket(model.racket1_position, false);
  const bool flap_turning = model.flap_angle > 0 && model.flap_angle < 180;
  if (model.serving || flap_turning || (!model.serving && model.opponent == Roster::kMirror)) {
    DrawOpponent(model);
  }
  DrawParticles(model);
  if (model.ball != nullptr) {
    const ofVec2f position = OpenFrameworksVector(model.ball->GetPosition());
    const float angle = model.ball->GetAngle();
    DrawBall(model, position, angle, false);
    if (model.opponent == Roster::kMirror)
      DrawBall(model, ofVec2f(-position.x, position.y), -angle, true);
  }
  if (model.opponent == Roster::kRacquets && (model.serving || flap_turning)) {
    for (const b2Body* decoy : model.extra_balls) {
      DrawBall(model, OpenFrameworksVector(decoy->GetPosition()), decoy->GetAngle(), false);
    }
  }
  ofPopMatrix();
  model.dialogue.Draw();

  ofPushMatrix();
  ofMultMatrix(view_matrix);
  if (model.flap_angle >= 0 && model.flap_angle < 180)
    DrawFlap(model);
  if (model.end_fade > 0) {
    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, Alpha(model.end_fade));
    ofRect(-half_court_length, 0, court_length, court_height);
    ofDisableAlphaBlending();
  }
  ofPopMatrix();
}

// Negative heights run the pictures downward from their corner, which shows
// them upright under the y-up view matrix. While a flap turns, the lower half
// still shows the card before, and the rows the flap hides from side to side
// are left out: it is drawn, opaque, over everything else.
void Scene3View::DrawBackdrop(const Scene3Model& model) {
  ofSetColor(255, 255, 255);
  const float a = model.flap_angle;
  const bool flap_shown = a >= 0 && a < 180;
  const int hidden =
      flap_shown ? Transition::RowsUnderPage(a, half_court_length, half_court_height) : 0;
  const bool over_upper_half = a < 90;
  const ofImage& upper = TopHalf(model.points);
  const int upper_rows = int(upper.getHeight());
  DrawRows(upper, court_height, 0, over_upper_half ? upper_rows - hidden : upper_rows);
  const ofImage& lower = BottomHalf(a < 180 ? model.points - 1 : model.points);
  DrawRows(lower, half_court_height, over_upper_half ? 0 : hidden, int(lower.getHeight()));
}

void Scene3View::DrawRows(const ofImage& half, float top, int first, int last) {
  if (last <= first)
    return;
  const float row = half_court_height / half.getHeight();
  half.drawSubsection(-half_court_length, top - float(first) * row, court_length,
                      -float(last - first) * row, 0, float(first), half.getWidth(),
                      float(last - first));
}

// The old card's upper half falls forward about the card's middle line; past
// 90 degrees its back shows the new card's lower half, fading in over white.
void Scene3View::DrawFlap(const Scene3Model& model) {
  const float a = model.flap_angle;
  const float middle = half_court_height;
  ofPushMatrix();
  ofTranslate(0, middle, 0);
  ofRotateX(a);
  ofTranslate(0, -middle, 0);
  const bool back = a >= 90;
  const ofVec3f normal = ofVec3f(0, 0, back ? -1.0f : 1.0f).rotated(a, ofVec3f(1, 0, 0));
  const ofVec3f light = ofVec3f(0, 0, -1).normalized();
  const int count = Roster::kSize;
  const ofImage& face =
      back ? BottomHalf(model.points % count) : TopHalf((model.points - 1 + count) % count);
  const float offset = back ? 0 : middle;
  const float height_factor = back ? 1 : -1;
  ofSetColor(255, 255, 255);
  if (a > 90) {
    ofRect(-half_court_length, middle, court_length, middle);
    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, Alpha(1 + ofVec3f(0, -1, 0).dot(normal)));
    face.draw(-half_court_length, middle + offset, court_length, height_factor * middle);
    ofDisableAlphaBlending();
  } else {
    ofSetColor(int(HalfLambert(light, normal) * 255));
    face.draw(-half_court_length, middle + offset, court_length, height_factor * middle);
  }
  ofPopMatrix();
}

void Scene3View::DrawCourt() {
  ofPushStyle();
  ofSetColor(255, 255, 255);
  ofRect(-half_court_length, court_thickness, court_length, -court_thickness);
  ofPopStyle();
}

void Scene3View::DrawNet() {
  ofPushStyle();
  ofSetColor(255, 255, 255);
  ofRect(-half_net_thickness, net_height + court_thickness, net_thickness, -net_height);
  ofPopStyle();
}

void Scene3View::DrawRacket(ofVec2f position, bool dark) {
  ofPushStyle();
  if (dark) {
    ofSetColor(0, 0, 0);
  } else {
    ofSetColor(255, 255, 255);
  }
  ofCircle(position, racket_radius);
  ofPopStyle();
}

void Scene3View::DrawOpponent(const Scene3Model& model) {
  ofPushStyle();
  const ofVec2f p = model.racket2_position;
  const float r = racket_radius;
  switch (model.opponent) {
    case Roster::kCardTable:
      // A table top on a triangular foot, three heads behind it.
      ofSetColor(0, 0, 0);
      ofTriangle(p + ofVec2f(-1, -r), p + ofVec2f(0, 1 - r), p + ofVec2f(1, -r));
      DrawRacket(p + ofVec2f(-2 * r, 0), false);
      DrawRacket(p, false);
      DrawRacket(p + ofVec2f(2 * r, 0), false);
      ofSetColor(0, 0, 0);
      ofRect(p + ofVec2f(-2 * r, 0), 4 * r, -0.25f * r);
      break;
    case Roster::kGlass:
      if (model.glass_hits != 3) {
        ofSetColor(255, 255, 255);
        ofRect(p + ofVec2f(-r, -r), 2 * r, 4 * r);
      }
      break;
    case Roster::kScore:
      if (model.ball_live) {
        DrawRacket(p + ofVec2f(0, 1.8f * r), false);
        DrawRacket(p, false);
      }
      break;
    case Roster::kMirror:
      DrawRacket(p, true);
      break;
    default:
      DrawRacket(p, false);
      break;
  }
  ofPopStyle();
}

// The shape follows the opponent playing now, whoever threw the particle.
void Scene3View::DrawParticles(Scene3Model& model) {
  ofSetRectMode(OF_RECTMODE_CENTER);
  const float t = ofGetElapsedTimef();
  for (size_t k = 0; k < model.particles.size(); ++k) {
    const Scene3Model::Particle& particle = model.particles[k];
    ofPushStyle();
    ofPushMatrix();
    ofTranslate(particle.position.x, particle.position.y, 0);
    ofRotateZ(ofRadToDeg(particle.angle));
    ofFill();
    ofEnableAlphaBlending();
    switch (model.opponent) {
      case Roster::kCardTable: {
        ofColor colour(255, 255, 255, 255);
        colour.lerp(ofColor::black, ofNoise(t + 10.0f * k));
        colour.a = Alpha(particle.life);
        ofSetColor(colour);
        ofRect(0, 0, 0.125f, 0.25f);
        break;
      }
      case Roster::kScore:
        ofSetColor(255, 255, 255, int(particle.life * 128));
        ofRect(0, 0, 0.25f * particle.life, 0.25f * particle.life);
        break;
      case Roster::kGlass:
        ofSetColor(255, 255, 255, int(particle.life * 128));
        ofScale(0.25f, 0.25f, 1);
        ofTriangle(0, 0.1f, 0, -0.1f, 1, 0);
        ofTriangle(0.1f, 0, -0.1f, 0, 0, 0.5f);
        break;
      default:
        break;
    }
    ofPopMatrix();
    ofPopStyle();
  }
  ofSetRectMode(OF_RECTMODE_CORNER);
}

void Scene3View::DrawBall(Scene3Model& model, ofVec2f position, float angle, bool inverted) {
  ofPushStyle();
  if (model.opponent == Roster::kScholar)
    DrawTrail(model);
  const int body = inverted ? 0 : 255;
  ofSetColor(body, body, body);
  ofCircle(position, ball_radius);
  ofSetColor(255 - body, 255 - body, 255 - body);
  ofLine(position, position + ball_radius * ofVec2f(std::cos(angle), std::sin(angle)));
  ofPopStyle();
}

// Each sample rises a little for every newer one, so the trail drifts upward
// as it ages; bounces and volleys are written where they happened.
void Scene3View::DrawTrail(const Scene3Model& model) {
  const std::deque<Scene3Model::Trail>& trail = model.trail;
  const size_t n = trail.size();
  const float length = std::max<float>(ball_trail_length_scholar, float(n));
  const float rise = 2 * delta_time;
  for (size_t i = 1; i < n; ++i) {
    const ofVec3f a = trail[i - 1].position + ofVec3f(0, rise * float(n - i), 0);
    const ofVec3f b = trail[i].position + ofVec3f(0, rise * float(n - i - 1), 0);
    const int alpha = Alpha(1 - float(i) / length);
    ofSetColor(255, 255, 255, alpha);
    ofLine(a, b);
    if (trail[i].label != nullptr) {
      ofSetColor(0, 0, 0, alpha);
      DrawLabel(trail[i].label, b);
    }
  }
}

// Bitmap text keeps its pixel size wherever it is placed: the label is written
// upright in window pixels at the point where the world puts it.
void Scene3View::DrawLabel(const char* label, ofVec3f world_point) {
  const ofVec3f point = world_point * ofMatrix4x4(view_matrix);
  ofPushMatrix();
  ofMultMatrix(view_matrix_inverse);
  ofDrawBitmapString(label, point.x, point.y);
  ofPopMatrix();
}
