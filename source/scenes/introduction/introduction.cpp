/*
 * Creates the opening scene from the host alone, and gives the racket's 2D start z = 0 for the
 * handover.
 */
#include "scenes/introduction/introduction.h"

#include "parameters/constants.h"

std::unique_ptr<Scene> Introduction::Create(SceneHost& app, ofVec3f) {
  return std::make_unique<Introduction>(app);
}

Introduction::Introduction(SceneHost& app) : SceneShell(app) {}

ofVec3f Introduction::GetPlayerPosition() {
  const ofVec2f start = racket1_start_position;
  return ofVec3f(start.x, start.y, 0);
}
