/*
 * Builds the ending and replaces SceneShell's Draw to skip its colour reset; the hand-over
 * position is a constant.
 */
#include "scenes/ending/scene5.h"

#include "parameters/constants.h"

std::unique_ptr<Scene> Scene5::Create(SceneHost& app, ofVec3f) {
  return std::make_unique<Scene5>(app);
}

Scene5::Scene5(SceneHost& app) : SceneShell(app) {}

void Scene5::Draw() {
  view.Draw(model);
}

ofVec3f Scene5::GetPlayerPosition() {
  const ofVec2f start = racket1_start_position;
  return ofVec3f(start.x, start.y, 0);
}
