#pragma once
#include "scene/scene.h"
#include "scenes/ending/scene5controller.h"
#include "scenes/ending/scene5model.h"
#include "scenes/ending/scene5view.h"

// The ending (slot 9). It ignores the position it is handed and hands on the
// start position of the left racket to the opening scene.
class Scene5 : public Scene {
 public:
  static Scene* Create(SceneHost& app, ofVec3f position);

  explicit Scene5(SceneHost& app);
  ~Scene5() override;

  void Setup() override;
  void Update() override;
  void Draw() override;
  ofVec3f GetPlayerPosition() override;

 private:
  Scene5Model model;
  Scene5View view;
  Scene5Controller controller;
};
