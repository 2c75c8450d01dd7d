/*
 * Answers for the first match through its controller; the rally pointer is valid only while the
 * scene lives.
 */
#include "scenes/firstmatch/scene1.h"

std::unique_ptr<Scene> Scene1::Create(SceneHost& app, ofVec3f) {
  return std::make_unique<Scene1>(app);
}

Scene1::Scene1(SceneHost& app) : SceneShell(app) {}

ofVec3f Scene1::GetPlayerPosition() {
  return controller.HandOverPosition();
}

const RallyState* Scene1::GetRallyState() const {
  return &controller;
}
