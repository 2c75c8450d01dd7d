#pragma once

#include "kit/of.h"
#include "scene/rallystate.h"
#include "scene/scene.h"

// Stands in for a slot where no window is open: draws nothing, has no picture, and shows the
// bot the rally it is given, if any.
//
//   factories[next_slot] = [](SceneHost&, ofVec3f) { return std::make_unique<BlankScene>(); };
//   BlankScene onlooker(&controller);  // what the bot looks at: the controller's rally
class BlankScene : public Scene {
 public:
  explicit BlankScene(const RallyState* rally = nullptr) : rally(rally) {}
  void Draw() override {}
  ofImage DrawImage() override { return ofImage(); }
  void Setup() override {}
  void Update() override {}
  ofVec3f GetPlayerPosition() override { return ofVec3f(); }
  const RallyState* GetRallyState() const override { return rally; }

 private:
  const RallyState* rally;
};
