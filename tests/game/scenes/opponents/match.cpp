/*
 * Plays the match without a window: one frame is a controller update and then a step of the fixed
 * clock, and waiting for a turn, a condition or a key is built from such frames. A point is given
 * by raising the bounce count and calling the opponent's own rule, with no ball touching anything.
 * Placing and reading the ball go straight to its Box2D body, so one must be in play.
 */
#include "game/scenes/opponents/match.h"

#include <gtest/gtest.h>

#include "app/scenetable.h"
#include "parameters/constants.h"
#include "scenes/opponents/opponent.h"
#include "sound/music.h"
#include "support/blankscene.h"
#include "utilities/utilities.h"

namespace {

std::unique_ptr<Veltrane> StubApplication(unsigned seed, RecordingLoops& loops) {
  ofSetDataPathRoot(VELTRANE_DATA_DIR);
  ofClockSetFixed(true);
  ofClockReset();
  ofSeedRandom(seed);
  // Every slot, so that NextScene has somewhere to go without a window.
  std::vector<SceneFactory> stubs(kSlotCount, [](SceneHost&, ofVec3f) -> std::unique_ptr<Scene> {
    return std::make_unique<BlankScene>();
  });
  auto app = std::make_unique<Veltrane>(Veltrane::Config(), stubs);
  app->GetMusic().SoundEffect("opponents", loops, false);
  app->GetMusic().Update();
  return app;
}

}  // namespace

// Members are built in their declared order, so the clock, seed and data folder are set here
// before the model and controller exist.
Match::Match(unsigned seed, ofVec3f player)
    : app(StubApplication(seed, loops)), model(player), controller(*app, model) {
  controller.Setup();
}

ofVec3f Match::PlayerStart() {
  const ofVec2f start = racket1_start_position;
  return ofVec3f(start.x, start.y, 0);
}

void Match::Frame() {
  controller.Update();
  ofClockAdvanceFrame();
}

void Match::Frames(int count) {
  for (int i = 0; i < count; ++i)
    Frame();
}

bool Match::RunUntil(const std::function<bool()>& done, int limit) {
  // Tested before each frame, so a condition already true costs none; the last return covers the
  // final frame.
  for (int i = 0; i < limit; ++i) {
    if (done())
      return true;
    Frame();
  }
  return done();
}

void Match::Hold(int key, bool down) {
  ofKeyEventArgs args;
  args.key = key;
  if (down) {
    controller.keyPressed(args);
  } else {
    controller.keyReleased(args);
  }
}

void Match::PressDelete() {
  Hold(OF_KEY_DEL, true);
  Frame();
  Hold(OF_KEY_DEL, false);
}

bool Match::ReachTurn(int k) {
  for (int frame = 0; frame < 4000; ++frame) {
    Frame();
    if (!model.serving || model.ball == nullptr)
      continue;
    if (model.opponent == k)
      return true;
    // The point can only come once the script waits for it.
    if (model.dialogue.IsBlocked("point"))
      GivePoint();
  }
  return false;
}

void Match::GivePoint() {
  const Opponent& rule = controller.CurrentOpponent();
  model.bounces = rule.PointThreshold();
  rule.OnPointBounce(model);
}

void Match::PlaceBall(ofVec2f at, ofVec2f velocity) {
  ASSERT_NE(model.ball, nullptr);
  model.ball->SetTransform(Box2dVector(at), 0);
  model.ball->SetLinearVelocity(Box2dVector(velocity));
  model.ball->SetAngularVelocity(0);
  // Zero velocity does not wake a sleeping body, which would then hang where it was put.
  model.ball->SetAwake(true);
}

ofVec2f Match::Ball() const {
  return OpenFrameworksVector(model.ball->GetPosition());
}

ofVec2f Match::BallVelocity() const {
  return OpenFrameworksVector(model.ball->GetLinearVelocity());
}
