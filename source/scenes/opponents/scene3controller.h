#pragma once
#include <box2d/box2d.h>

#include "rally/rallycontroller.h"
#include "rally/rallysounds.h"
#include "scenes/opponents/opponentsounds.h"
#include "scenes/opponents/roster.h"

class Scene3Model;

// The ten opponents match. Every frame runs the same steps in the same order
// (script, end fade, point clean-up, decoys, rackets, physics, particles,
// trail, serve, Delete, card flap, the opponent's last step, scene keys); at
// each step where an opponent bends the rally, the current opponent of the
// Roster decides. The player plays on the left and never loses a point: a
// point is won when the ball bounces often enough on the opponent's half after
// it came into play.
//
//   Scene3Controller controller(app, model);
//   controller.Setup();    // court, obstacle, script
//   controller.Update();   // once per frame
class Scene3Controller : public RallyController {
 public:
  Scene3Controller(SceneHost& app, Scene3Model& model);

  void Setup() override;
  void Update() override;
  Model& model() override;

  // Records what the touch means (bounces, points, the opponent's own
  // reactions) and plays its sound; never changes a body.
  void BeginContact(b2Contact* contact) override;

  ofVec2f RacketPosition() const override;
  ofVec2f OpponentPosition() const override;
  bool BallMirrored() const override;

  const Opponent& CurrentOpponent() const;

 private:
  friend struct Scene3ControllerTestPeer;

  void CreateEight();
  void UpdateRackets();
  void RacketCollide(ofVec2f racket_position, ofVec2f direction, float mean, int key_a, int key_b,
                     bool opponent_racket);
  void QueueScript();
  // The script's callbacks.
  void StartOpponent(int index);
  void ServeAgain();
  void SetMusicFor(int index);

  void ClearWonPoint();
  void RemoveDecoys();
  void UpdateParticles();
  void UpdateTrail();
  void Serve();
  void CountCourtContact();

  Scene3Model& scene_model;
  RallySounds sounds;
  OpponentSounds opponent_sounds;
  Roster roster;
  // The upright edge of the obstacle that gives a dead ball its bounce back.
  b2Fixture* eight_bounce_edge = nullptr;
};
