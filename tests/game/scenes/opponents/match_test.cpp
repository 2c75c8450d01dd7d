// The frame of the match that every opponent shares: counting bounces and
// points, the serve and Delete, the script, the card flap, the end, the music
// and the player's racket.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/scenes/opponents/match.h"
#include "parameters/constants.h"
#include "scenes/opponents/roster.h"
#include "utilities/utilities.h"

namespace {

// Runs until the ball's next touch of something, read from its velocity
// turning round; false when it never does.
bool UntilTouch(Match& m, int limit = 300) {
  // A touch is a fall turned into a rise or rest, or a sideways speed that changes sign, as at the
  // net. A ball dropped straight down has x speed 0 and is caught by its y alone. A ball gone from
  // play counts too.
  ofVec2f before = m.BallVelocity();
  for (int i = 0; i < limit && m.model.ball != nullptr; ++i) {
    m.Frame();
    if (m.model.ball == nullptr)
      return true;
    const ofVec2f now = m.BallVelocity();
    if ((before.y < 0 && now.y >= 0) || (before.x * now.x < 0))
      return true;
    before = now;
  }
  return false;
}

TEST(Match, BouncesCountOnlyOnTheOpponentsHalfOfALiveBall) {
  struct Case {
    const char* name;
    ofVec2f from, velocity;
    bool live;
    int bounces_before, bounces_after, points_after;
  };
  // The height of a resting ball plus 0.4, so that the ball thrown from x = 1 at speed 6 meets the
  // net before it lands; a landing there would be a counted bounce.
  const float low = court_thickness + ball_radius + 0.4f;
  // After the live flag come the bounces before and after the touch, then the points. A bounce on
  // the player's half takes the count from 1 back to 0, while the net leaves it at 1.
  const Case cases[] = {
      {"live ball on the opponent's half", {3, 1.5f}, {0, 0}, true, 0, 1, 0},
      {"a ball nobody has hit yet", {3, 1.5f}, {0, 0}, false, 0, 0, 0},
      {"second counted bounce wins the point", {3, 1.5f}, {0, 0}, true, 1, 2, 1},
      {"a bounce on the player's half", {-3, 1.5f}, {0, 0}, true, 1, 0, 0},
      {"touching the net", {1, low}, {-6, 0}, true, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Match m;
    ASSERT_TRUE(m.ReachTurn(Roster::kGravity));
    m.PlaceBall(c.from, c.velocity);
    m.model.ball_live = c.live;
    m.model.bounces = c.bounces_before;
    ASSERT_TRUE(UntilTouch(m));
    EXPECT_EQ(m.model.bounces, c.bounces_after);
    EXPECT_EQ(m.model.points, c.points_after);
    if (c.points_after == 1) {
      EXPECT_FALSE(m.model.serving);
      m.Frame();
      EXPECT_EQ(m.model.ball, nullptr) << "the won ball goes the frame after";
      EXPECT_EQ(m.model.bounces, 0);
    }
  }
}

TEST(Match, AHitStartsTheCountAgain) {
  Match m;
  ASSERT_TRUE(m.ReachTurn(Roster::kGravity));
  // Set to 1 so that a reset shows. The ball is put at rest, so a rightward speed above 5 marks
  // the racket's hit.
  m.model.bounces = 1;
  m.PlaceBall(m.model.racket1_position + ofVec2f(0.1f, 0.1f));
  ASSERT_TRUE(m.RunUntil([&] { return m.BallVelocity().x > 5; }, 400));
  EXPECT_EQ(m.model.bounces, 0);
  EXPECT_TRUE(m.model.ball_live);
}

TEST(Match, ARestingBallStaysUntilDeleteBringsAFreshServe) {
  Match m;
  ASSERT_TRUE(m.ReachTurn(Roster::kGravity));
  const ofVec2f rest(-3, court_thickness + ball_radius);
  m.PlaceBall(rest);
  m.model.ball_live = true;
  m.Frames(300);
  ASSERT_NE(m.model.ball, nullptr);
  EXPECT_NEAR(m.Ball().x, rest.x, 0.01f);
  m.Hold(OF_KEY_DEL, true);
  m.Frame();
  EXPECT_EQ(m.model.ball, nullptr);
  m.Frame();
  ASSERT_NE(m.model.ball, nullptr) << "held, Delete takes only the one ball";
  EXPECT_NEAR(m.Ball().x, 0.377f * half_court_length, 1e-4f);
  EXPECT_TRUE(m.model.ball_live) << "only a start makes a serve dead";
  m.Hold(OF_KEY_DEL, false);
  // Between opponents nothing is served again.
  m.GivePoint();
  // The won ball leaves in this frame, so one found after Delete would have to be a new serve.
  m.Frame();
  m.PressDelete();
  m.Frames(2);
  EXPECT_EQ(m.model.ball, nullptr);
}

TEST(Match, EachOpponentServesOnlyOnceItsBoastIsTyped) {
  Match m;
  int frames_without_ball = 0;
  while (m.model.ball == nullptr && frames_without_ball < 1000) {
    EXPECT_FALSE(m.model.serving);
    m.Frame();
    ++frames_without_ball;
  }
  // 58 letters at 25 a second, each typed after a random wait of 0 to 2/25 s.
  EXPECT_GT(frames_without_ball, 60);
  EXPECT_TRUE(m.model.serving);
  ASSERT_TRUE(m.RunUntil([&] { return m.model.dialogue.IsBlocked("point"); }, 10));
  m.GivePoint();
  m.Frame();
  int quiet = 0;
  // The opponent's number changes on the frame its ball appears, so the loop can demand no ball
  // throughout and the check after it demands one.
  while (m.model.opponent == Roster::kGravity && quiet < 1000) {
    EXPECT_EQ(m.model.ball, nullptr);
    m.Frame();
    ++quiet;
  }
  // The text is cleared and two seconds pass before the next boast.
  EXPECT_GT(quiet, 120 + 60);
  EXPECT_NE(m.model.ball, nullptr);
}

TEST(Match, TheCardFlapsForHundredAndTwentyFrames) {
  Match m;
  EXPECT_EQ(m.model.flap_angle, 180);
  ASSERT_TRUE(m.ReachTurn(Roster::kGravity));
  m.PlaceBall(ofVec2f(3, 1.5f));
  m.model.ball_live = true;
  m.model.bounces = 1;
  ASSERT_TRUE(m.RunUntil([&] { return m.model.points == 1; }, 200));
  int frames = 1;  // the frame of the point already turned the flap once
  float previous = m.model.flap_angle;
  // The flap starts from 0 and turns 1.5 a frame, so it needs 180 / 1.5 = 120. Multiples of 1.5 in
  // this range are exact floats, which lets these checks compare without a tolerance.
  EXPECT_EQ(previous, 1.5f);
  while (m.model.flap_angle < 180 && frames < 500) {
    m.Frame();
    ++frames;
    EXPECT_EQ(m.model.flap_angle, previous + 1.5f);
    previous = m.model.flap_angle;
  }
  EXPECT_EQ(frames, 120);
  m.Frame();
  EXPECT_EQ(m.model.flap_angle, 180);
}

TEST(Match, TheEndFadeEndsTheSceneOnIts157thFrame) {
  Match m;
  ASSERT_TRUE(m.ReachTurn(Roster::kGravity));
  m.model.points = Roster::kSize;
  const unsigned long long scenes = m.app->GetScenesCreated();
  for (int frame = 1; frame < 157; ++frame)
    m.Frame();
  EXPECT_LT(m.model.end_fade, 1);
  EXPECT_EQ(m.app->GetScenesCreated(), scenes);
  // Nothing else moves in the last frame.
  m.model.flap_angle = 0;
  const ofVec2f ball = m.Ball();
  m.Frame();
  EXPECT_EQ(m.app->GetScenesCreated(), scenes + 1);
  EXPECT_EQ(m.model.flap_angle, 0);
  EXPECT_EQ(m.Ball(), ball);
}

TEST(Match, TheMusicChangesLayerByLayerAfterEachPoint) {
  Match m;
  // Nine points are won on the way here. The mirror loses three scores but only the third is a
  // point, hence three rounds and a total of ten.
  ASSERT_TRUE(m.ReachTurn(Roster::kMirror));
  for (int point = 0; point < 3; ++point) {
    ASSERT_TRUE(m.RunUntil(
        [&] { return m.model.dialogue.IsBlocked("score") || m.model.dialogue.IsBlocked("point"); },
        400));
    m.GivePoint();
    // Lets the script leave its block; RunUntil tests before its first frame and would otherwise
    // succeed on the old one.
    m.Frames(5);
  }
  EXPECT_EQ(m.model.points, Roster::kSize);
  m.Frames(200);
  const std::vector<std::vector<float>> expected = {
      {0.1f, 0.5f, 0, 0, 0, 0, 0, 0},          {0.2f, 0.5f, 0, 1.0f, 0, 0, 0, 0},
      {0.5f, 0.3f, 0, 1.0f, 0, 0, 0, 0},       {0.5f, 0.2f, 0, 1.0f, 0, 0, 0, 0},
      {0.5f, 0.2f, 0, 0.9f, 0, 0, 0.3f, 0},    {0.5f, 0, 0.5f, 0, 1.0f, 0, 0.3f, 0},
      {0.5f, 0, 0.5f, 1.0f, 0, 0.6f, 0, 0},    {0.7f, 0, 0.5f, 1.0f, 0, 0.4f, 0, 0.4f},
      {0.7f, 0, 0.3f, 0.5f, 0, 0.4f, 0, 0.4f}, {0.9f, 0, 0.2f, 0, 1.0f, 0.5f, 0, 0.5f},
  };
  // The whole history is compared, so a call too many or out of order fails as surely as a wrong
  // level.
  EXPECT_EQ(m.loops.calls, expected);
}

TEST(Match, ThePlayersRacketStaysOnItsHalf) {
  struct Case {
    const char* name;
    float start_x;
    int key;
    float lowest, highest;  // where the target may end
  };
  // The target moves in whole steps, so its end is known only to within one: RIGHT halts before
  // coming nearer the net than a racket's radius, LEFT only once at or past the wall.
  const float step = racket_speed;
  const Case cases[] = {
      {"RIGHT stops short of the net", -8, OF_KEY_RIGHT, -step - racket_radius, -racket_radius},
      {"LEFT stops at the wall", -8, OF_KEY_LEFT, -half_court_length - step, -half_court_length},
      {"handed over by the net, RIGHT does nothing", -0.1f, OF_KEY_RIGHT, -0.1f, -0.1f},
      {"handed over by the net, LEFT moves it", -0.1f, OF_KEY_LEFT, -half_court_length - step,
       -half_court_length},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Match m(1, ofVec3f(c.start_x, Match::PlayerStart().y, 0));
    m.Hold(c.key, true);
    m.Frames(200);
    EXPECT_GE(m.model.racket1_target.x, c.lowest - 1e-4f);
    EXPECT_LE(m.model.racket1_target.x, c.highest + 1e-4f);
    EXPECT_EQ(m.model.racket1_target.y, Match::PlayerStart().y);
  }
}

}  // namespace
