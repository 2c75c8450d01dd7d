#include "scenes/introduction/introduction.h"

#include "parameters/constants.h"

Scene* Introduction::Create(SceneHost& app, ofVec3f) {
  return new Introduction(app);
}

Introduction::Introduction(SceneHost& app) : SceneShell(app) {}

ofVec3f Introduction::GetPlayerPosition() {
  const ofVec2f start = racket1_start_position;
  return ofVec3f(start.x, start.y, 0);
}
