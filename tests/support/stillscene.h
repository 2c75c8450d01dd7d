#pragma once

#include "kit/of.h"
#include "scene/scene.h"

// Stands in for the slots around the scene a test is about: fills the window with one grey,
// does nothing else, and hands on the position it was given.
//
//   factories[next_slot] = [](SceneHost&, ofVec3f position) { return
//   std::make_unique<StillScene>(position); };
class StillScene : public Scene {
 public:
  explicit StillScene(ofVec3f position = ofVec3f()) : position(position) {}
  void Draw() override { ofBackground(40); }
  void Setup() override {}
  void Update() override {}
  ofVec3f GetPlayerPosition() override { return position; }

  ofVec3f position;
};
