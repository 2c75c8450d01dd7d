/*
 * Runs the rally's physics and rules without a scene: the court's walls and net, the ball factory,
 * the racket's hit test and the spacing of hit sounds. CourtWorld builds a Box2D world at a chosen
 * scale and steps it with the game's own time step, while positions are compared in metres. Random
 * parts are seeded and sounds are timed on the fixed clock, so results repeat. Tests that change
 * parameters, the seed or the clock hold a StateGuard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "rally/court.h"
#include "rally/hittest.h"
#include "rally/rallysounds.h"
#include "support/stateguard.h"
#include "utilities/utilities.h"

namespace {

// A court world stepped the way the scenes step theirs, at a given scale.
struct CourtWorld {
  // Gravity goes through the scale like a length does. Left unscaled, a world of 5 units a metre
  // would let the ball fall at a fifth of the proper rate in metres.
  explicit CourtWorld(Court::Kind kind, WorldScale scale = WorldScale())
      : scale(scale), world(scale.ToWorld(b2Vec2(gravity_vector))) {
    Court::CreateBorder(world, kind, scale);
    Court::CreateCourt(world, kind, scale);
    net = Court::CreateNet(world, kind, scale);
  }
  b2Body* AddBall(ofVec2f position, ofVec2f velocity) {
    return BallFactory::Create(world, position, velocity, 0, 0, scale);
  }
  // Widens the four extremes and never resets them, so callers start them at 1e9 and -1e9 and must
  // do so again before following another ball. The position is converted back, which makes the
  // results metres at any scale.
  void Run(int frames, b2Body* ball, float* lowest, float* highest, float* leftmost,
           float* rightmost) {
    for (int i = 0; i < frames; ++i) {
      world.Step(delta_time, box2d_velocity_iterations, box2d_position_iterations);
      const ofVec2f p = scale.ToCourt(ball->GetPosition());
      *lowest = std::min(*lowest, p.y);
      *highest = std::max(*highest, p.y);
      *leftmost = std::min(*leftmost, p.x);
      *rightmost = std::max(*rightmost, p.x);
    }
  }
  WorldScale scale;
  b2World world;
  // Owned by the world, like every Box2D body, and gone when the world is.
  b2Body* net;
};

TEST(Court, ClosedCourtHoldsTheBallOnEverySide) {
  struct Case {
    const char* name;
    ofVec2f start;
    ofVec2f velocity;
  };
  // The shots are fast on purpose: 80 m/s covers 80 * 0.015 = 1.2 m in one step, more than the
  // court_thickness of 0.5, so a ball checked only at its end positions could jump past a wall.
  const Case cases[] = {
      {"dropped at x = 6", {6, court_thickness + ball_radius + 1}, {0, 0}},
      {"shot at the ceiling", {6, 2}, {0, 60}},
      {"shot at the right wall", {6, 2}, {80, 5}},
      {"shot at the left wall", {-6, 2}, {-80, 5}},
  };
  for (const float units_per_metre : {1.0f, 5.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << units_per_metre << " units a metre");
      CourtWorld court(Court::Kind::Closed, WorldScale(units_per_metre));
      b2Body* ball = court.AddBall(c.start, c.velocity);
      float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
      court.Run(600, ball, &low, &high, &left, &right);
      const float r = ball_radius;
      // A resting ball has its centre one radius from the surface. Half a radius of slack allows
      // for the small overlap the solver tolerates.
      EXPECT_GT(low, court_thickness + r * 0.5f);
      EXPECT_LT(high, court_height - court_thickness - r * 0.5f);
      EXPECT_GT(left, -half_court_length + r * 0.5f);
      EXPECT_LT(right, half_court_length - r * 0.5f);
    }
  }
}

TEST(Court, AScaledWorldPlaysTheSameBallInMetres) {
  // A serve that bounces off the floor and the right wall: flight, gravity,
  // the ball's size and the bounces all cross the scale.
  CourtWorld metres(Court::Kind::Open);
  CourtWorld fifths(Court::Kind::Open, WorldScale(5));
  const ofVec2f start(6, 3), velocity(12, -4);
  b2Body* a = metres.AddBall(start, velocity);
  b2Body* b = fifths.AddBall(start, velocity);
  float in_flight = 0, worst = 0;
  for (int i = 0; i < 120; ++i) {
    metres.world.Step(delta_time, box2d_velocity_iterations, box2d_position_iterations);
    fifths.world.Step(delta_time, box2d_velocity_iterations, box2d_position_iterations);
    const float apart =
        metres.scale.ToCourt(a->GetPosition()).distance(fifths.scale.ToCourt(b->GetPosition()));
    // 25 steps are 0.375 s. The ball falls from 3 m by about 1.5 + 0.69 m to 0.81 m, still above
    // the floor, so up to here only the flight is compared.
    if (i < 25)
      in_flight = std::max(in_flight, apart);
    worst = std::max(worst, apart);
  }
  EXPECT_LT(in_flight, 1e-3f) << "flight before the first bounce";
  // Box2D's tolerances (slop, skins) are fixed in its own units, so the
  // bounces differ a little: here by about 2 % of the speed.
  EXPECT_LT(worst, 3 * float(ball_radius)) << "after bouncing off the floor and the wall";
  EXPECT_NEAR(b->GetMass(), a->GetMass(), 1e-6f) << "the ball keeps its mass";
}

TEST(Court, ADroppedBallBouncesOnTheFloor) {
  CourtWorld court(Court::Kind::Closed);
  b2Body* ball =
      BallFactory::Create(court.world, {6, court_thickness + ball_radius + 1}, {0, 0}, 0, 0);
  int bounces = 0;
  float previous_vy = 0;
  for (int i = 0; i < 300; ++i) {
    court.world.Step(delta_time, box2d_velocity_iterations, box2d_position_iterations);
    const float vy = ball->GetLinearVelocity().y;
    // A bounce is a single step that turns falling into rising. The threshold of 0.5 on both sides
    // keeps the tiny movements of a ball at rest from being counted.
    if (previous_vy < -0.5f && vy > 0.5f)
      ++bounces;
    previous_vy = vy;
  }
  EXPECT_GE(bounces, 2);
  EXPECT_NEAR(ball->GetPosition().x, 6, 1e-3);
}

TEST(Court, OpenCourtHasNoCeilingButANet) {
  CourtWorld court(Court::Kind::Open);
  b2Body* up = BallFactory::Create(court.world, {6, 2}, {0, 40}, 0, 0);
  float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
  court.Run(120, up, &low, &high, &left, &right);
  // At 40 m/s the ball is near 58 m after 1.8 s, far above the court's height of about 14.9 but
  // still below the ceiling_height of 100.
  EXPECT_GT(high, float(court_height));

  b2Body* low_ball = BallFactory::Create(court.world, {-3, court_thickness + 0.3f}, {15, 0}, 0, 0);
  // Starts over, since the first ball's extremes would otherwise remain in the result.
  low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
  court.Run(120, low_ball, &low, &high, &left, &right);
  EXPECT_LT(right, 0) << "the net stops a low ball";
}

TEST(Court, ASizeWithNoRoomKeepsTheLastGoodOne) {
  struct Case {
    Court::Kind kind;
    // Points to the global parameter itself, so the bad value reaches the court and the restored
    // one can be read back.
    Parameter<float>* length;
    float bad;
  };
  // NAN needs its own case because every ordering comparison with it is false: a check that only
  // asks whether a size is too small would accept it.
  const Case cases[] = {
      {Court::Kind::Closed, &half_court_length, 0},   {Court::Kind::Open, &half_court_length, NAN},
      {Court::Kind::Closed, &court_height, 0.01f},    {Court::Kind::Open, &ceiling_height, -3},
      {Court::Kind::Open, &ceiling_height, INFINITY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length->GetName());
    const StateGuard defaults_again;
    // A court is then built with this value and torn down at once, so that there is a last good
    // size to return to.
    const float good = *c.length;
    { CourtWorld built(c.kind); }
    *c.length = c.bad;
    // Capturing begins after the first court is built, so the single line expected below can come
    // only from the second one.
    testing::internal::CaptureStderr();
    CourtWorld kept(c.kind);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(float(*c.length), good) << "the whole game goes on with the last good size";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(c.length->GetName()), std::string::npos) << said;
  }
}

TEST(BallFactory, MakesTheGameBallAndDestroysIt) {
  b2World world(b2Vec2(0, 0));
  b2Body* ball = BallFactory::Create(world, {1, 2}, {3, 4}, 0.5f, 7);
  EXPECT_EQ(ball->GetType(), b2_dynamicBody);
  EXPECT_FLOAT_EQ(ball->GetPosition().x, 1);
  EXPECT_FLOAT_EQ(ball->GetLinearVelocity().y, 4);
  EXPECT_FLOAT_EQ(ball->GetAngularVelocity(), 7);
  const b2Fixture* fixture = ball->GetFixtureList();
  EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, float(ball_radius));
  EXPECT_FLOAT_EQ(fixture->GetRestitution(), float(restitution));
  // Box2D computes the mass from density and area: 3.79003 * pi * 0.06858² is 0.056, which ties
  // the density formula to the ball's mass.
  EXPECT_NEAR(ball->GetMass(), float(ball_mass), 1e-4);
  BallFactory::Destroy(world, ball);
  EXPECT_EQ(world.GetBodyCount(), 0);
}

TEST(HitTest, ReachIsAStrictSquareBox) {
  const HitTest hit(HitTest::StandardReach());
  // 0.06858 + 2 * 0.231 gives a reach of about 0.531 m. The corner case lies 1.4 times as far away
  // and still counts, which a circle would refuse.
  const double r = ball_radius + 2 * racket_radius;
  const ofVec2f racket(2, 1);
  struct Case {
    const char* name;
    ofVec2f offset;
    bool reached;
  };
  const Case cases[] = {
      {"on the racket", {0, 0}, true},
      {"just inside in x", {float(r * 0.99), 0}, true},
      {"corner of the box", {float(r * 0.99), float(-r * 0.99)}, true},
      {"just outside in y", {0, float(r * 1.01)}, false},
      {"far away", {5, 5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hit.InReach(racket + c.offset, racket), c.reached) << c.name;
  }
  // Uses whole numbers, which floats hold exactly, so the edge itself is tested and not a rounding
  // error beside it.
  const HitTest exact({1, 1});
  EXPECT_FALSE(exact.InReach({1, 0}, {0, 0})) << "exactly on the edge in x";
  EXPECT_FALSE(exact.InReach({0, -1}, {0, 0})) << "exactly on the edge in y";
}

// A key held in the ball's direction of travel gives only negative variance, and one held against
// it only positive. With no key or no sideways speed, both signs must turn up within the 200
// draws.
TEST(HitTest, KeysShapeTheVariance) {
  struct Case {
    const char* name;
    bool left;
    bool right;
    float vx;
    int sign;  // -1 softer, +1 harder, 0 either way
  };
  const Case cases[] = {
      {"left with a ball travelling left", true, false, -3, -1},
      {"right with a ball travelling right", false, true, 3, -1},
      {"left against a ball travelling right", true, false, 3, 1},
      {"right against a ball travelling left", false, true, -3, 1},
      {"no key", false, false, 3, 0},
      {"ball straight down, key held", true, false, 0, 0},
  };
  const StateGuard kept;
  ofSeedRandom(7);
  for (const Case& c : cases) {
    bool saw_negative = false, saw_positive = false;
    for (int i = 0; i < 200; ++i) {
      const float v = HitTest::Variance(c.left, c.right, c.vx);
      ASSERT_LE(std::fabs(v), float(hit_variance) + 1e-6f) << c.name;
      saw_negative |= v < 0;
      saw_positive |= v > 0;
    }
    EXPECT_EQ(saw_negative, c.sign <= 0) << c.name;
    EXPECT_EQ(saw_positive, c.sign >= 0) << c.name;
  }
}

TEST(HitTest, AStrikeReplacesTheVelocityAndKeepsTheSpin) {
  b2World world(b2Vec2(0, 0));
  const ofVec2f racket(2, 1);
  b2Body* ball = BallFactory::Create(world, racket, {-5, -1}, 0, 3);
  const HitTest hit(HitTest::StandardReach());
  const ofVec2f direction = racket1_low_hit_direction;
  const StateGuard kept;
  ofSeedRandom(3);
  int attempts = 0;
  // Strike lets a hit through only at random, so it is repeated until one succeeds. The world is
  // not stepped in between, so the ball stays on the racket with its old velocity.
  while (!hit.Strike(*ball, racket, direction, low_hit_mean, false, false)) {
    ASSERT_LT(++attempts, 500) << "the gate never opened";
    ASSERT_FLOAT_EQ(ball->GetLinearVelocity().x, -5) << "a closed gate leaves the ball alone";
  }
  // Holds for the seed chosen above; another seed might open the gate on the first try.
  EXPECT_GT(attempts, 0) << "the gate is not always open";
  const ofVec2f velocity = OpenFrameworksVector(ball->GetLinearVelocity());
  EXPECT_NEAR(velocity.normalized().dot(direction), 1, 1e-5);
  // The speed may stray by 13 * 0.05 = 0.65, so it lies between 12.35 and 13.65.
  EXPECT_NEAR(velocity.length(), float(low_hit_mean), low_hit_mean * hit_variance + 1e-4);
  EXPECT_FLOAT_EQ(ball->GetAngularVelocity(), 3);

  b2Body* far = BallFactory::Create(world, racket + ofVec2f(3, 0), {1, 1}, 0, 0);
  // A single miss could be the random gate, so it takes many tries to show that the distance is
  // the reason.
  for (int i = 0; i < 200; ++i)
    hit.Strike(*far, racket, direction, low_hit_mean, false, false);
  EXPECT_FLOAT_EQ(far->GetLinearVelocity().x, 1) << "out of reach is never hit";
}

TEST(RallySounds, HitSoundsAreSpacedBy300Milliseconds) {
  const StateGuard kept{VELTRANE_DATA_DIR};
  ofClockSetFixed(true);
  ofClockReset();
  RallySounds sounds;
  // Half a second passes before the first hit, so the result does not depend on how a hit right at
  // the start is treated.
  for (int i = 0; i < 30; ++i)
    ofClockAdvanceFrame();  // 0.5 s
  EXPECT_TRUE(sounds.PlayHit(0.2f));
  for (int i = 0; i < 12; ++i)
    ofClockAdvanceFrame();  // 0.2 s later
  EXPECT_FALSE(sounds.PlayHit(0.2f)) << "too soon";
  // 12 + 7 = 19 frames; 18 would fall exactly on 300 ms. The refused hit must not restart the
  // wait, as only 7 frames have passed since then.
  for (int i = 0; i < 7; ++i)
    ofClockAdvanceFrame();  // 0.3167 s after the first
  EXPECT_TRUE(sounds.PlayHit(-0.4f));
}

}  // namespace
