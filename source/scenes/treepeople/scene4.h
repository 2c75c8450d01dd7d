#pragma once

#include <memory>

#include "scene/sceneshell.h"
#include "scenes/treepeople/scene4controller.h"
#include "scenes/treepeople/scene4model.h"
#include "scenes/treepeople/scene4view.h"

// The tree people (slot 8). The player's racket starts where the previous
// scene left it and hands on where it ended.
class Scene4 : public SceneShell<Scene4Model, Scene4View, Scene4Controller> {
 public:
  static std::unique_ptr<Scene> Create(SceneHost& app, ofVec3f position);

  Scene4(SceneHost& app, ofVec3f position);

  ofVec3f GetPlayerPosition() override;
  const RallyState* GetRallyState() const override;
};
