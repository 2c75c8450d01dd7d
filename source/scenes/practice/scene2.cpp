/*
 * Builds the practice scene and hands out its racket position, with the controller itself serving
 * as the rally state.
 */
#include "scenes/practice/scene2.h"

std::unique_ptr<Scene> Scene2::Create(SceneHost& app, ofVec3f position) {
  return std::make_unique<Scene2>(app, position);
}

Scene2::Scene2(SceneHost& app, ofVec3f position) : SceneShell(app, position) {}

ofVec3f Scene2::GetPlayerPosition() {
  return ofVec3f(model.racket_position.x, model.racket_position.y, 0);
}

const RallyState* Scene2::GetRallyState() const {
  return &controller;
}
