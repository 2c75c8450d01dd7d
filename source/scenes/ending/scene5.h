#pragma once

#include <memory>

#include "scene/sceneshell.h"
#include "scenes/ending/scene5controller.h"
#include "scenes/ending/scene5model.h"
#include "scenes/ending/scene5view.h"

// The ending (slot 9). It ignores the position it is handed and hands on the
// start position of the left racket to the opening scene.
class Scene5 : public SceneShell<Scene5Model, Scene5View, Scene5Controller> {
 public:
  static std::unique_ptr<Scene> Create(SceneHost& app, ofVec3f position);

  explicit Scene5(SceneHost& app);

  // Leaves the drawing colour as its view set it.
  void Draw() override;
  ofVec3f GetPlayerPosition() override;
};
