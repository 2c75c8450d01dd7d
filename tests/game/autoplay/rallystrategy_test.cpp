#include "autoplay/rallystrategy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "autoplay/autoplaykeys.h"
#include "parameters/constants.h"
#include "scene/rallystate.h"
#include "scene/scene.h"

namespace {

// The first match's player half once the court is upside down: the racket rests against
// the ceiling, its keys are mirrored, and gravity pulls the ball up on this half.
class UpsideDownHalf : public Scene, public RallyState {
 public:
  UpsideDownHalf(float racket_x, ofVec2f ball) : racket_x(racket_x), ball(ball) {}

  // Moves the racket as the game does for the keys the bot holds.
  void Answer(const AutoplayKeys& keys) {
    if (keys.Holding(OF_KEY_LEFT) && half_court_length > racket_x)
      racket_x += racket_speed;
    if (keys.Holding(OF_KEY_RIGHT) && racket_x > racket_speed + racket_radius)
      racket_x -= racket_speed;
  }

  void Draw() override {}
  void Setup() override {}
  void Update() override {}
  ofVec3f GetPlayerPosition() override { return ofVec3f(); }
  const RallyState* GetRallyState() const override { return this; }

  bool HasBall() const override { return true; }
  ofVec2f BallPosition() const override { return ball; }
  ofVec2f BallVelocity() const override { return ofVec2f(0, 0); }
  ofVec2f RacketPosition() const override { return ofVec2f(racket_x, ball.y); }
  bool PlayerOnLeft() const override { return false; }
  ofVec2f Gravity() const override { return ofVec2f(0, 9.81f); }

  float racket_x;
  ofVec2f ball;
};

struct Played {
  float racket_x;
  int deletes;
};

Played Play(UpsideDownHalf& half, int frames) {
  RallyStrategy bot;
  AutoplayKeys keys;
  bot.Start();
  int deletes = 0;
  for (int frame = 0; frame < frames; ++frame) {
    keys.BeginFrame();
    bot.Play(half, keys);
    half.Answer(keys);
    for (const ofInputEvent& event : ofGetEventQueue().take()) {
      deletes += event.kind == ofInputEvent::KEY && event.code == OF_KEY_DEL && event.down;
    }
  }
  return {half.racket_x, deletes};
}

TEST(RallyStrategy, MirroredKeysAgainstTheWallAreSwapped) {
  // Holding the key that, mirrored, pushes the racket into the wall moves nothing at all.
  UpsideDownHalf half(half_court_length, ofVec2f(3, 14));
  const Played played = Play(half, 300);
  EXPECT_NEAR(played.racket_x, 3, 0.2f);
  EXPECT_EQ(played.deletes, 0) << "a ball it can play stays in play";
}

TEST(RallyStrategy, ABallItCannotReachIsTakenOutWithDelete) {
  // At the foot of the net, nearer than the racket may go.
  UpsideDownHalf half(5, ofVec2f(0.1f, 14));
  EXPECT_EQ(Play(half, 200).deletes, 0) << "not before it has had time to try";
  EXPECT_GE(Play(half, 1000).deletes, 1);
}

}  // namespace
