#pragma once
#include "scene/scene.h"
#include "scenes/firstmatch/scene1controller.h"
#include "scenes/firstmatch/scene1model.h"
#include "scenes/firstmatch/scene1view.h"

// The first match (slot 2). It starts from scratch whatever position it is
// handed, and hands on where the player's racket ended.
class Scene1 : public Scene {
 public:
  static Scene* Create(SceneHost& app, ofVec3f position);

  explicit Scene1(SceneHost& app);
  ~Scene1() override;

  void Setup() override;
  void Update() override;
  void Draw() override;
  ofVec3f GetPlayerPosition() override;
  const RallyState* GetRallyState() const override;

 private:
  Scene1Model model;
  Scene1View view;
  Scene1Controller controller;
};
