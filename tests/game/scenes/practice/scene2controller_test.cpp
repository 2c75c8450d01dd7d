#include "scenes/practice/scene2controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "app/veltrane.h"
#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "scenes/practice/scene2model.h"
#include "support/blankscene.h"
#include "support/stateguard.h"

namespace {

// A practice on a real Box2D world under the fixed clock, its racket parked at
// the far left so that it touches no ball a test puts on court.
class Practice : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  void Start(ofVec2f racket = ofVec2f(-11, court_thickness + racket_radius)) {
    Stop();
    ofClockSetFixed(true);
    ofClockReset();
    ofSeedRandom(5);
    // Where the practice goes when it ends: nowhere that needs a window.
    const SceneFactory elsewhere = [](SceneHost&, ofVec3f) -> std::unique_ptr<Scene> {
      return std::make_unique<BlankScene>();
    };
    app = std::make_unique<Veltrane>(Veltrane::Config(),
                                     std::vector<SceneFactory>{elsewhere, elsewhere});
    model = std::make_unique<Scene2Model>(ofVec3f(racket.x, racket.y, 0));
    controller = std::make_unique<Scene2Controller>(*app, *model);
    controller->Setup();
  }
  void Stop() {
    controller.reset();
    model.reset();
    app.reset();
  }

  void Frame() {
    controller->Update();
    ofClockAdvanceFrame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      Frame();
  }
  void Key(int key, bool down) {
    ofKeyEventArgs args;
    args.key = key;
    if (down) {
      controller->keyPressed(args);
    } else {
      controller->keyReleased(args);
    }
  }
  b2Body* AddBall(ofVec2f position, ofVec2f velocity = ofVec2f(0, 0)) {
    b2Body* ball = BallFactory::Create(model->world, position, velocity, 0, 0, model->scale);
    model->balls.push_back(ball);
    return ball;
  }
  bool Ended() const { return app->GetScenesCreated() > 0; }
  // A ball as the court sees it, in metres.
  ofVec2f Position(const b2Body* ball) const { return model->scale.ToCourt(ball->GetPosition()); }
  ofVec2f Velocity(const b2Body* ball) const {
    return model->scale.ToCourt(ball->GetLinearVelocity());
  }

  static float OnFloor() { return court_thickness + ball_radius; }

  StateGuard kept{VELTRANE_DATA_DIR};
  std::unique_ptr<Veltrane> app;
  std::unique_ptr<Scene2Model> model;
  std::unique_ptr<Scene2Controller> controller;
};

TEST_F(Practice, CountsTheBallsRestingOnEachHalf) {
  struct Case {
    const char* name;
    ofVec2f position;
    ofVec2f velocity;
    float right;
    float left;
  };
  const Case cases[] = {
      {"fast ball on the right", {5, 3}, {-6, 0}, 0, 0},
      {"slow roll on the right", {5, OnFloor()}, {2, 0}, 1, 0},
      {"ball at rest on the left", {-5, OnFloor()}, {0, 0}, 0, 1},
      {"fast ball on the left", {-5, 3}, {0, -7}, 0, 0},
      {"ball exactly above the net line", {0, 5}, {0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    AddBall(c.position, c.velocity);
    Frame();
    EXPECT_EQ(model->right_count, c.right);
    EXPECT_EQ(model->left_count, c.left);
  }
}

TEST_F(Practice, MachineFiresAfterEightSecondsUntilTheCourtIsFull) {
  max_balls = 30;
  Frames(481);  // the clock reads 8 s on the last of these: not yet past it
  EXPECT_TRUE(model->balls.empty());
  Frame();
  ASSERT_EQ(model->balls.size(), 1u);
  const ofVec2f first = Position(model->balls.front());
  const ofVec2f machine = ball_initial_position;
  EXPECT_GE(first.x, machine.x - 1.01f);
  EXPECT_LE(first.x, machine.x);
  EXPECT_NEAR(first.y, machine.y, 1.01f);
  EXPECT_LT(model->balls.front()->GetLinearVelocity().x, 0) << "fired toward the player";
  Frames(28);
  EXPECT_EQ(model->balls.size(), 29u) << "one ball a frame";
  Frames(100);
  EXPECT_EQ(model->balls.size(), 30u);
}

// Slider ends that make every ball press on every other (balls larger than the court, a
// floor over the machine, steps too long to keep them apart) cost Box2D more with every ball
// added: the machine holds fire while the court is jammed, so a frame's cost stays bounded.
// At the defaults it never holds.
TEST_F(Practice, MachineHoldsFireWhileTheCourtIsJammed) {
  struct Case {
    const char* what;
    Parameter<float>* parameter;
    float value;
    bool jammed;
  };
  const Case cases[] = {
      {"defaults", &racket_speed, 0.135f, false},
      {"balls of radius 10", &ball_radius, 10, true},
      {"a floor 10 m thick", &half_court_thickness, 5, true},
      {"steps of half a second", &delta_time, 1, true},
  };
  constexpr int kFired = 300;
  for (const Case& c : cases) {
    StateGuard case_kept;
    *c.parameter = c.value;
    Start();
    Frames(482 + kFired - 1);
    const int balls = int(model->balls.size());
    if (c.jammed) {
      EXPECT_LT(balls, kFired / 2) << c.what;
      EXPECT_LE(model->world.GetContactCount(), 10 * (balls + 25)) << c.what;
    } else {
      EXPECT_EQ(balls, kFired) << c.what;
    }
  }
  Stop();
}

TEST_F(Practice, DeleteRemovesTheOldestBall) {
  Key(OF_KEY_DEL, true);
  Frame();
  EXPECT_TRUE(model->balls.empty()) << "an empty court stays empty";
  Key(OF_KEY_DEL, false);
  Frame();

  b2Body* oldest = AddBall({3, OnFloor()});
  b2Body* middle = AddBall({5, OnFloor()});
  b2Body* newest = AddBall({7, OnFloor()});
  const int bodies = model->world.GetBodyCount();
  Key(OF_KEY_DEL, true);
  Frame();
  Frame();  // still held: one press, one ball
  ASSERT_EQ(model->balls.size(), 2u);
  EXPECT_EQ(model->balls.front(), middle);
  EXPECT_EQ(model->balls.back(), newest);
  EXPECT_EQ(model->world.GetBodyCount(), bodies - 1);
  for (b2Body* body = model->world.GetBodyList(); body != nullptr; body = body->GetNext()) {
    EXPECT_NE(body, oldest) << "the body left the world";
  }
}

TEST_F(Practice, EveryBallInReachGetsItsOwnGateAndVariance) {
  struct Case {
    const char* name;
    ofVec2f offset;
    bool reached;
  };
  const float reach_x = racket_speed + racket_radius;
  const float reach_y = racket_speed + 2 * racket_radius;
  const float match_reach = ball_radius + 2 * racket_radius;
  const Case cases[] = {
      {"on the racket", {0, 0}, true},
      {"near a corner of the reach", {0.95f * reach_x, 0.95f * reach_y}, true},
      {"above a match racket's reach", {0, 0.5f * (match_reach + reach_y)}, true},
      {"sideways beyond the narrower reach", {0.5f * (reach_x + match_reach), 0}, false},
      {"just above the reach", {0, 1.05f * reach_y}, false},
  };
  const ofVec2f racket(-5, 2);
  Start(racket);
  constexpr int kPerCase = 60;
  std::vector<std::vector<b2Body*>> groups;
  for (const Case& c : cases) {
    groups.emplace_back();
    for (int i = 0; i < kPerCase; ++i) {
      // Sensors: the balls overlap without pushing each other about.
      b2Body* ball = AddBall(racket + c.offset);
      ball->GetFixtureList()->SetSensor(true);
      groups.back().push_back(ball);
    }
  }
  Frame();
  const float hit_speed = 2 * low_hit_mean;
  const ofVec2f direction = racket1_low_hit_direction;
  for (size_t k = 0; k < groups.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    int hits = 0;
    std::set<float> speeds;
    for (const b2Body* ball : groups[k]) {
      const ofVec2f v = Velocity(ball);
      if (v.length() < 1)
        continue;
      ++hits;
      speeds.insert(v.length());
      EXPECT_NEAR(v.length(), hit_speed, hit_speed * hit_variance + 0.1f);
      EXPECT_NEAR(v.normalized().dot(direction), 1, 1e-3);
    }
    if (cases[k].reached) {
      EXPECT_GT(hits, 0) << "about one in ten is struck";
      EXPECT_LT(hits, kPerCase / 3);
      EXPECT_EQ(speeds.size(), size_t(hits)) << "each struck ball draws its own variance";
    } else {
      EXPECT_EQ(hits, 0);
    }
  }
}

TEST_F(Practice, WorldRunsAtHalfTheTimeStep) {
  b2Body* ball = AddBall({5, 5});
  Frame();
  const float g = gravity;
  EXPECT_NEAR(Velocity(ball).y, -g * delta_time * 0.5f, 1e-3f);
}

// A ball alone on the court settles as a ball in a world of metres does: it stops bouncing,
// stays on the floor and falls asleep, so that Box2D stops stepping it.
TEST_F(Practice, ALoneBallComesToRestOnTheFloorAndSleeps) {
  struct Case {
    const char* name;
    ofVec2f position;
    ofVec2f velocity;
  };
  const Case cases[] = {
      {"set down on the floor", {5, OnFloor()}, {0, 0}},
      {"dropped from a metre", {-5, OnFloor() + 1}, {0, 0}},
      {"thrown up", {3, OnFloor()}, {0, 3}},
  };
  // 4.5 s of the world's time: a metre's bounces take under 3 s.
  constexpr int kFrames = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    max_balls = 1;  // the machine leaves the court to this ball
    const b2Body* ball = AddBall(c.position, c.velocity);
    bool slept = false;
    for (int frame = 0; frame < kFrames; ++frame) {
      Frame();
      slept = slept || !ball->IsAwake();
    }
    EXPECT_TRUE(slept) << "still awake after " << kFrames << " frames";
    EXPECT_FALSE(ball->IsAwake()) << "woke again";
    EXPECT_NEAR(Position(ball).y, OnFloor(), 0.01f) << "asleep off the floor";
  }
}

TEST_F(Practice, BallsDrivenAtTheNetNeverPassBelowItsTop) {
  // Fast balls from both sides, low, into the net and a heap leaning on it.
  for (int i = 0; i < 60; ++i)
    AddBall({0.2f + 0.15f * float(i % 12), OnFloor() + 0.15f * float(i / 12)});
  for (int i = 0; i < 20; ++i) {
    const float height = OnFloor() + 0.04f * float(i);
    AddBall({-1.5f - 0.2f * float(i), height}, {25, 0});
    AddBall({3.5f + 0.2f * float(i), height}, {-25, 0});
  }
  const float below_top = court_thickness + net_height - ball_radius;
  std::vector<ofVec2f> before;
  for (const b2Body* ball : model->balls)
    before.push_back(Position(ball));
  int crossings = 0;
  for (int frame = 0; frame < 240; ++frame) {
    Frame();
    for (size_t i = 0; i < model->balls.size(); ++i) {
      const ofVec2f now = Position(model->balls[i]);
      if ((before[i].x < 0) != (now.x < 0) && before[i].y < below_top && now.y < below_top)
        ++crossings;
      before[i] = now;
    }
  }
  EXPECT_EQ(crossings, 0);
}

TEST_F(Practice, EndsOnTheFrameAfterTheGoalIsResting) {
  max_balls_goal = 3;
  AddBall({3, OnFloor()});
  AddBall({5, OnFloor()});
  Frame();
  EXPECT_EQ(model->right_count, 2);
  AddBall({7, OnFloor()});
  Frame();
  EXPECT_EQ(model->right_count, 3);
  EXPECT_FALSE(Ended()) << "the goal is checked against the previous frame's count";
  Frame();
  EXPECT_TRUE(Ended());
}

}  // namespace
