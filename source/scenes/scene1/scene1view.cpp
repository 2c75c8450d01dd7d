/*
 * Decodes two pictures on a worker thread and draws a court that can turn half a circle about its
 * middle. The constructor starts the worker, and each texture is made when Draw first needs it,
 * waiting if its pixels are not ready. Background and court share one transform and so turn
 * together, while the title and dialogue are drawn outside it and stay upright.
 */
#include "scenes/scene1/scene1view.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <string>
#include <utility>

#include "parameters/constants.h"
#include "scenes/scene1/scene1model.h"
#include "utilities/utilities.h"

namespace {
int Alpha(float amount) { return int(std::floor(amount * 255)); }

// One worker: the background first, since the first picture waits for it,
// then the title, so that the two never compete for the processor.
std::future<ofPixels> DecodeBoth(const std::string& background_path, const std::string& title_path,
                                 std::promise<ofPixels> background) {
  // The lambda is mutable because it owns the promise and must change it to deliver the pixels.
  return std::async(std::launch::async, [background_path, title_path, background = std::move(background)]() mutable {
    // Pixels only, no GL; empty for a missing or broken file.
    ofPixels pixels;
    try {
      ofLoadImage(pixels, background_path);
      // Delivered before the title is decoded, so a caller waiting for the background can go on at
      // once.
      background.set_value(std::move(pixels));
    } catch (...) {
      // Passes the failure to whoever calls get(), and the title is still decoded afterwards.
      background.set_exception(std::current_exception());
    }
    ofPixels title;
    ofLoadImage(title, title_path);
    return title;
  });
}

// The texture from the decoded pixels, the first time only.
const ofImage& Uploaded(std::future<ofPixels>& decoded, ofImage& image) {
  // get() empties the future, so later calls skip this block and return the image as it is. The
  // first call blocks until the worker has delivered.
  if (decoded.valid()) {
    const ofPixels pixels = decoded.get();
    if (pixels.isAllocated()) image.setFromPixels(pixels);
  }
  return image;
}
}  // namespace

Scene1View::Scene1View() {
  std::promise<ofPixels> background;
  // The future must be taken before the promise is moved away to the worker.
  decoded_background = background.get_future();
  decoded_title = DecodeBoth(ofToDataPath("scene1.png"), ofToDataPath("TITLE ivel request.png"), std::move(background));
}

// Eases from 0 to 1 with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
float Scene1View::H01(float x) { return 3 * x * x - 2 * x * x * x; }

void Scene1View::Setup() {
  ofSetFrameRate(int(frame_rate));
  ofSetVerticalSync(true);
  ofEnableAlphaBlending();
  ofEnableSmoothing();
}

const ofImage& Scene1View::BackgroundImage() { return Uploaded(decoded_background, background_image); }

const ofImage& Scene1View::TitleImage() { return Uploaded(decoded_title, title_image); }

void Scene1View::ApplyCourtTransform(const Scene1Model& model) {
  ofMultMatrix(view_matrix);
  // The last call acts on the points first: the court's middle drops to the origin, turns there
  // and is lifted back.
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
  const float s = court_length / window_width;
  ofScale(s, -s, 1);
  // The scale turns picture pixels into world units and flips y for the y-up view. Dividing by s
  // cancels it, so the centre lands at half_court_height.
  BackgroundImage().draw(0, -half_court_height / s);
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofPopMatrix();

  if (model.title_progress > 0) {
    ofPushMatrix();
    ofTranslate(window_width / 2.0f, window_height / 2.0f, 0);
    // Capped because a progress above 1 would give an alpha beyond 255.
    ofSetColor(255, 255, 255, std::min(255, Alpha(model.title_progress)));
    const float scale = 0.2f + 0.8f * model.title_progress;
    ofScale(scale, scale, 1);
    ofSetRectMode(OF_RECTMODE_CENTER);
    TitleImage().draw(0, 0);
    ofSetRectMode(OF_RECTMODE_CORNER);
    ofPopMatrix();
  }

  // Clears the title's partial alpha before the dialogue is drawn.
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
  ofSetColor(0, 0, 0, Alpha(H01(1 - model.ceiling_fade)));
  ofRect(hnt, ct, length, -10);
  if (model.ceiling_fade > 0) {
    ofSetColor(0, 0, 0, Alpha(H01(model.ceiling_fade)));
    // A half turn about the court's middle lays this piece exactly where the left floor piece was,
    // so the finished flip shows a floor there again.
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
    // Mirrors the net through the court's middle, so it stands in the net's place after a half
    // turn.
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
  const ofVec2f spoke = ball_radius * ofVec2f(std::cos(angle), std::sin(angle));
  ofLine(position - spoke, position + spoke);
  ofPopStyle();
}
