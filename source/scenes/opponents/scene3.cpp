/*
 * Ties the model, view and controller into one scene, and reports the racket's current position
 * and the rally state held by the controller.
 */
#include "scenes/opponents/scene3.h"

std::unique_ptr<Scene> Scene3::Create(SceneHost& app, ofVec3f position) {
  return std::make_unique<Scene3>(app, position);
}

Scene3::Scene3(SceneHost& app, ofVec3f position) : SceneShell(app, position) {}

ofVec3f Scene3::GetPlayerPosition() {
  return ofVec3f(model.racket1_position.x, model.racket1_position.y, 0);
}

const RallyState* Scene3::GetRallyState() const {
  return &controller;
}
