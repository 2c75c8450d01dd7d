#pragma once

#include "app/controller.h"
#include "app/model.h"
#include "app/scene.h"

// A plain card for a slot whose scene is not built yet: the slot number and
// name on black. The scene keys work as everywhere ("]" goes on), and the
// card starts its slot's music so the soundtrack follows the walk.
//
//   SceneFactory factory = [](Veltrane& app, ofVec3f position) {
//     return PlaceholderScene::Create(app, position, 4);
//   };
class PlaceholderScene : public Scene, public Controller {
 public:
  static Scene* Create(Veltrane& app, ofVec3f position, unsigned slot);

  PlaceholderScene(Veltrane& app, ofVec3f position, unsigned slot);
  ~PlaceholderScene() override;

  void Draw() override;
  void Setup() override;
  void Update() override;
  // The position it was given: it passes through the card.
  ofVec3f GetPlayerPosition() override;
  Model& model() override;

  unsigned GetSlot() const;

 private:
  Model own_model;
  ofVec3f player_position;
  unsigned slot;
};
