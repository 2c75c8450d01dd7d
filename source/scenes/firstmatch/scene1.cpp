#include "scenes/firstmatch/scene1.h"

Scene* Scene1::Create(SceneHost& app, ofVec3f) { return new Scene1(app); }

Scene1::Scene1(SceneHost& app) : controller(app, model) {
  ofRegisterKeyEvents(&controller);
  ofRegisterMouseEvents(&controller);
}

Scene1::~Scene1() {
  ofUnregisterKeyEvents(&controller);
  ofUnregisterMouseEvents(&controller);
}

void Scene1::Setup() {
  view.Setup();
  controller.Setup();
}

void Scene1::Update() { controller.Update(); }

void Scene1::Draw() {
  view.Draw(model);
  ofSetColor(0, 0, 0);
}

ofVec3f Scene1::GetPlayerPosition() { return controller.HandOverPosition(); }

const RallyState* Scene1::GetRallyState() const { return &controller; }
