#pragma once
#include <box2d/box2d.h>

#include <array>
#include <string>

#include "rally/rallycontroller.h"
#include "rally/rallysounds.h"
#include "scenes/treepeople/scene4model.h"

// The tree people's rules: every ball the player's racket reaches is lobbed
// at the next tree person; every landing on the right half tells the next line
// of the story, plays that tree's voice and starts its picture rising; the
// first landing slows the world to a sixth and silences the rally. The scene
// ends once "The end." has been typed and has stood for a while.
class Scene4Controller : public RallyController {
 public:
  Scene4Controller(SceneHost& app, Scene4Model& model);

  void Setup() override;
  void Update() override;
  Model& model() override;

  void BeginContact(b2Contact* contact) override;

  ofVec2f RacketPosition() const override;
  ofVec2f Gravity() const override;

  // Launch angle (degrees) of the lob aimed at tree person `tree`: flat to
  // the farthest, steep to the nearest.
  static float LaunchAngle(int tree);
  // The drag-free range formula solved for the speed: distance d at angle
  // theta under `gravity`. 0 where no real speed exists (d or gravity not
  // positive), so a panel setting never sends a NaN into the world.
  static float LobSpeed(double distance, double angle_degrees);

 private:
  void CreateTreePeople();
  void UpdateRackets();
  void RacketCollide(ofVec2f racket_position);
  void QueueScript();
  // A ball came down on the right half during the physics step.
  void Land();
  void TellUntoldLanding();
  void GrowTreePeople();
  void MoveParticles();
  void RecordTrail();

  Scene4Model& scene_model;
  std::array<std::string, Scene4Model::kTreePeople> tree_sound_names;
  RallySounds sounds;
};
