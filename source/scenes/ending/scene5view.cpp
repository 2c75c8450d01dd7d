/*
 * Sets frame pacing, blending and smoothing once, then each frame clears to black and lets the
 * model's dialogue draw itself.
 */
#include "scenes/ending/scene5view.h"

#include "kit/of.h"
#include "parameters/constants.h"
#include "scenes/ending/scene5model.h"

void Scene5View::Setup() {
  ofSetFrameRate(int(frame_rate));
  ofSetVerticalSync(true);
  ofEnableAlphaBlending();
  ofEnableSmoothing();
}

void Scene5View::Draw(Model& base) {
  Scene5Model& model = dynamic_cast<Scene5Model&>(base);
  ofBackground(0, 0, 0);
  ofSetRectMode(OF_RECTMODE_CORNER);
  model.dialogue.Draw();
}
