#pragma once
#include "scene/scene.h"
#include "scenes/opponents/scene3controller.h"
#include "scenes/opponents/scene3model.h"
#include "scenes/opponents/scene3view.h"

// The ten opponents (slot 4). The player's racket starts where the previous
// scene left it and is handed on from where it ends.
class Scene3 : public Scene {
 public:
  static Scene* Create(SceneHost& app, ofVec3f position);

  Scene3(SceneHost& app, ofVec3f position);
  ~Scene3() override;

  void Setup() override;
  void Update() override;
  void Draw() override;
  ofVec3f GetPlayerPosition() override;
  const RallyState* GetRallyState() const override;

  // Read-only, for onlookers that measure the match.
  const Scene3Model& GetModel() const { return model; }

 private:
  Scene3Model model;
  Scene3View view;
  Scene3Controller controller;
};
