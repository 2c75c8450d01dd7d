#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "rally/rallycontroller.h"

class Scene2Model;

// The practice's rules: three lines of text, then a ball machine on the far
// right that fires one ball a frame until the court holds `max_balls`, the
// player's racket knocking back every ball in its reach, and the scene ending
// once `max_balls_goal` balls rest on the far half. The world runs at half
// the usual time step, so the crowd of balls moves in slow motion.
class Scene2Controller : public RallyController {
 public:
  Scene2Controller(SceneHost& app, Scene2Model& model);

  void Setup() override;
  void Update() override;
  Model& model() override;

  // Nothing sounds in the practice.
  void BeginContact(b2Contact* contact) override;

  // The newest ball stands for "the ball"; Balls() gives them all.
  bool HasBall() const override;
  ofVec2f BallPosition() const override;
  ofVec2f BallVelocity() const override;
  std::vector<BallSighting> Balls() const override;
  ofVec2f RacketPosition() const override;

 private:
  // Into the list of balls.
  void CreateBall(ofVec2f position, ofVec2f velocity, float angle, float spin) override;
  void UpdateRackets();
  void RacketCollide(ofVec2f racket_position, ofVec2f direction, float mean, int key_a, int key_b);
  void QueueScript();
  void CountRestingBalls();
  void FireBallMachine();

  Scene2Model& scene_model;
  float start_time = 0;
};
