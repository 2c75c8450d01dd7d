/*
 * Builds the scene for its host and exposes the racket's position, at depth 0, and the controller
 * as the rally's state.
 */
#include "scenes/treepeople/scene4.h"

std::unique_ptr<Scene> Scene4::Create(SceneHost& app, ofVec3f position) {
  return std::make_unique<Scene4>(app, position);
}

Scene4::Scene4(SceneHost& app, ofVec3f position) : SceneShell(app, position) {}

ofVec3f Scene4::GetPlayerPosition() {
  const ofVec2f racket = model.racket_position;
  return ofVec3f(racket.x, racket.y, 0);
}

const RallyState* Scene4::GetRallyState() const {
  return &controller;
}
