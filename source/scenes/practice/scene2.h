#pragma once

#include <memory>

#include "scene/sceneshell.h"
#include "scenes/practice/scene2controller.h"
#include "scenes/practice/scene2model.h"
#include "scenes/practice/scene2view.h"

// The practice (slot 6). The player's racket starts where the previous scene
// left it and is handed on from where it ends.
class Scene2 : public SceneShell<Scene2Model, Scene2View, Scene2Controller> {
 public:
  static std::unique_ptr<Scene> Create(SceneHost& app, ofVec3f position);

  Scene2(SceneHost& app, ofVec3f position);

  ofVec3f GetPlayerPosition() override;
  const RallyState* GetRallyState() const override;
};
