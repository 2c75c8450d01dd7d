#pragma once
// The practice without a window: the scene's model and controller stepped frame
// by frame in the game's order (the keys injected on the previous frame arrive,
// the bot looks and presses, the scene updates), for benchmarks that need a
// court full of balls or want to know how a practice goes.
//
//   PracticeRun run(true);                 // played by the autoplay bot
//   while (!run.Ended() && run.Frames() < 6000) run.Frame();
//   std::vector<PracticeRun::BallState> balls = PracticeRun::Snapshot(run.Model());

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "app/veltrane.h"
#include "autoplay/autoplaykeys.h"
#include "autoplay/practicestrategy.h"
#include "scenes/practice/scene2controller.h"
#include "scenes/practice/scene2model.h"
#include "tests/support/blankscene.h"

class PracticeRun {
 public:
  struct BallState {
    // In metres, as the court sees the ball.
    ofVec2f position;
    ofVec2f velocity;
    float angle;
    float spin;
    bool awake;
  };

  // Seeds the random numbers and starts the fixed clock at frame 0.
  PracticeRun(bool with_bot, unsigned seed = 1);
  ~PracticeRun();

  void Frame();
  // The scene has asked for the next one.
  bool Ended() const;
  int Frames() const { return frames; }
  Scene2Model& Model() { return *model; }
  Scene2Controller& Controller() { return *controller; }

  static std::vector<BallState> Snapshot(const Scene2Model& model);
  // Adds the balls to a model's court, as they were.
  static void Restore(Scene2Model& model, const std::vector<BallState>& balls);

 private:
  Veltrane app;
  std::unique_ptr<Scene2Model> model;
  std::unique_ptr<Scene2Controller> controller;
  // What the bot looks at: the practice's rally.
  std::unique_ptr<BlankScene> stage;
  std::unique_ptr<PracticeStrategy> bot;
  AutoplayKeys keys;
  int frames = 0;
};
