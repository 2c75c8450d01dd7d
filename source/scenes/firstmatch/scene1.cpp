#include "scenes/firstmatch/scene1.h"

Scene* Scene1::Create(SceneHost& app, ofVec3f) {
  return new Scene1(app);
}

Scene1::Scene1(SceneHost& app) : SceneShell(app) {}

ofVec3f Scene1::GetPlayerPosition() {
  return controller.HandOverPosition();
}

const RallyState* Scene1::GetRallyState() const {
  return &controller;
}
