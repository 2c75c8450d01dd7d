#pragma once
#include "kit/of.h"
#include "scene/controller.h"

class IntroductionModel;

// The opening scene's rules: a new square every `IntroductionModel::create_delay`
// seconds (never two in one frame), the world stepped in slow motion, squares
// wrapped at the court's sides and dropped once they have fallen below the
// ground. Any newly pressed key or mouse button, scene keys included, moves
// the game on.
class IntroductionController : public Controller {
 public:
  // The music cue its set-up triggers: the schedule's start.
  static constexpr const char* kCue = "introduction";

  IntroductionController(SceneHost& app, IntroductionModel& model);

  void Setup() override;
  void Update() override;
  Model& model() override;

  void CreateBox(ofVec2f position, ofVec2f velocity, float angle, float spin);

 private:
  void WrapAndRemoveBoxes();

  IntroductionModel& scene_model;
};
