#include "scenes/introduction/introduction.h"

#include "parameters/constants.h"

Scene* Introduction::Create(SceneHost& app, ofVec3f) { return new Introduction(app); }

Introduction::Introduction(SceneHost& app) : controller(app, model) {
  ofRegisterKeyEvents(&controller);
  ofRegisterMouseEvents(&controller);
}

Introduction::~Introduction() {
  ofUnregisterKeyEvents(&controller);
  ofUnregisterMouseEvents(&controller);
}

void Introduction::Setup() {
  view.Setup();
  controller.Setup();
}

void Introduction::Update() { controller.Update(); }

void Introduction::Draw() {
  view.Draw(model);
  ofSetColor(0, 0, 0);
}

ofVec3f Introduction::GetPlayerPosition() {
  const ofVec2f start = racket1_start_position;
  return ofVec3f(start.x, start.y, 0);
}
