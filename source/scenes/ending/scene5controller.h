#pragma once
#include <string>

#include "scene/controller.h"

class Scene5Model;

// The ending's rules: the closing text is typed out; y plays again from the
// opening scene, n quits the game through the frame loop (exit status 0).
// Both answers work from the first frame, while the text is still typing.
class Scene5Controller : public Controller {
 public:
  Scene5Controller(SceneHost& app, Scene5Model& model);

  void Setup() override;
  void Update() override;
  Model& model() override;

  static const std::string& ClosingText();

  static constexpr int kPlayAgainKey = 'y';
  static constexpr int kQuitKey = 'n';
  // The music cue its set-up triggers: the last part's, silence.
  static constexpr const char* kCue = "scene5";

 private:
  Scene5Model& scene_model;
};
