#pragma once

#include <memory>

#include "scene/sceneshell.h"
#include "scenes/firstmatch/scene1controller.h"
#include "scenes/firstmatch/scene1model.h"
#include "scenes/firstmatch/scene1view.h"

// The first match (slot 2). It starts from scratch whatever position it is
// handed, and hands on where the player's racket ended.
class Scene1 : public SceneShell<Scene1Model, Scene1View, Scene1Controller> {
 public:
  static std::unique_ptr<Scene> Create(SceneHost& app, ofVec3f position);

  explicit Scene1(SceneHost& app);

  ofVec3f GetPlayerPosition() override;
  const RallyState* GetRallyState() const override;
};
