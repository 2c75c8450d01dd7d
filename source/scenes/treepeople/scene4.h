#pragma once
#include "scene/scene.h"
#include "scenes/treepeople/scene4controller.h"
#include "scenes/treepeople/scene4model.h"
#include "scenes/treepeople/scene4view.h"

// The tree people (slot 8). The player's racket starts where the previous
// scene left it and hands on where it ended.
class Scene4 : public Scene {
 public:
  static Scene* Create(SceneHost& app, ofVec3f position);

  Scene4(SceneHost& app, ofVec3f position);
  ~Scene4() override;

  void Setup() override;
  void Update() override;
  void Draw() override;
  ofVec3f GetPlayerPosition() override;
  const RallyState* GetRallyState() const override;

 private:
  Scene4Model model;
  Scene4View view;
  Scene4Controller controller;
};
