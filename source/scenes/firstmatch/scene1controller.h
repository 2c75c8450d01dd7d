#pragma once
#include <box2d/box2d.h>

#include "rally/rallycontroller.h"
#include "rally/rallysounds.h"

class Scene1Model;

// The first match's rules: the serve, a rally against a noise-driven
// opponent, the court turning upside down twenty seconds after the serve,
// gravity split between the halves, the player's racket falling onto the
// ceiling and the title that ends the scene.
class Scene1Controller : public RallyController {
 public:
  Scene1Controller(SceneHost& app, Scene1Model& model);

  void Setup() override;
  void Update() override;
  Model& model() override;

  void BeginContact(b2Contact* contact) override;

  ofVec2f RacketPosition() const override;
  bool PlayerOnLeft() const override;
  ofVec2f Gravity() const override;

  // Where the next scene starts the player's racket: mirrored onto the left
  // half while the racket stands on the floor, point-reflected through the
  // court centre once it has fallen onto the ceiling.
  ofVec3f HandOverPosition() const;

 private:
  // With the restitution of the phase.
  void CreateBall(ofVec2f position, ofVec2f velocity, float angle, float spin) override;
  void UpdateRackets();
  void RacketCollide(ofVec2f racket_position, ofVec2f direction, float mean, int key_a, int key_b);
  void QueueScript();
  void PlaceSpeakers();
  void MovePlayer();
  void MoveOpponent();
  // The bounce of every ball in the current phase: dead from the split of gravity until
  // the retrieve, so that a ball made after a Delete lands like the one it replaces, and
  // otherwise what the restitution slider holds now.
  float BallRestitution() const;
  void ApplyBallRestitution();
  // Sound pans follow the picture once the court is upside down.
  float Pan(float x) const;
  // Gravity on the ball: +1 normally, -1 on the player's half once gravity is split.
  float GravitySign() const;
  void TriggerIfBlocked(const char* barrier);

  Scene1Model& scene_model;
  RallySounds sounds;
};
