#include "scenes/ending/scene5.h"

#include "parameters/constants.h"

Scene* Scene5::Create(SceneHost& app, ofVec3f) { return new Scene5(app); }

Scene5::Scene5(SceneHost& app) : controller(app, model) {
  ofRegisterKeyEvents(&controller);
  ofRegisterMouseEvents(&controller);
}

Scene5::~Scene5() {
  ofUnregisterKeyEvents(&controller);
  ofUnregisterMouseEvents(&controller);
}

void Scene5::Setup() {
  view.Setup();
  controller.Setup();
}

void Scene5::Update() { controller.Update(); }

// Unlike the other shells, the ending leaves the drawing colour as its view set it.
void Scene5::Draw() { view.Draw(model); }

ofVec3f Scene5::GetPlayerPosition() {
  const ofVec2f start = racket1_start_position;
  return ofVec3f(start.x, start.y, 0);
}
