#pragma once

#include <utility>

#include "kit/of.h"
#include "scene/scene.h"

class SceneHost;

// The scene that every model-view-controller scene is: it owns the three, registers the
// controller for mouse events while it lives and hands it the keys the application hands
// on, sets up the view and then the controller, lets the controller update and the view draw
// (leaving the drawing colour black). A concrete scene adds where it hands the player's racket on,
// and its rally.
//
//   class Practice : public SceneShell<PracticeModel, PracticeView, PracticeController> {
//    public:
//     Practice(SceneHost& app, ofVec3f position) : SceneShell(app, position) {}
//     ofVec3f GetPlayerPosition() override;
//   };
template <class SceneModel, class SceneView, class SceneController>
class SceneShell : public Scene {
 public:
  // The arguments go to the model's constructor.
  template <class... ModelArguments>
  explicit SceneShell(SceneHost& app, ModelArguments&&... arguments)
      : model(std::forward<ModelArguments>(arguments)...), controller(app, model) {
    ofRegisterMouseEvents(&controller);
  }

  ~SceneShell() override { ofUnregisterMouseEvents(&controller); }

  void Setup() override {
    view.Setup();
    controller.Setup();
  }

  void Update() override { controller.Update(); }

  void keyPressed(ofKeyEventArgs& args) override { controller.keyPressed(args); }
  void keyReleased(ofKeyEventArgs& args) override { controller.keyReleased(args); }

  void Draw() override {
    view.Draw(model);
    ofSetColor(0, 0, 0);
  }

 protected:
  SceneModel model;
  SceneView view;
  SceneController controller;
};
