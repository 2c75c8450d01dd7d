#pragma once

#include <memory>

#include "scene/sceneshell.h"
#include "scenes/opponents/scene3controller.h"
#include "scenes/opponents/scene3model.h"
#include "scenes/opponents/scene3view.h"

// The ten opponents (slot 4). The player's racket starts where the previous
// scene left it and is handed on from where it ends.
class Scene3 : public SceneShell<Scene3Model, Scene3View, Scene3Controller> {
 public:
  static std::unique_ptr<Scene> Create(SceneHost& app, ofVec3f position);

  Scene3(SceneHost& app, ofVec3f position);

  ofVec3f GetPlayerPosition() override;
  const RallyState* GetRallyState() const override;

  // Read-only, for onlookers that measure the match.
  const Scene3Model& GetModel() const { return model; }
};
