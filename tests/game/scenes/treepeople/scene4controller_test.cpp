#include "scenes/treepeople/scene4controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/veltrane.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "scenes/treepeople/scene4model.h"
#include "support/stateguard.h"
#include "support/stillscene.h"
#include "support/testwindow.h"

namespace {

// Replaces the ball in play by one in the air at rest.
void PutBall(Scene4Model& model, ofVec2f position) {
  if (model.ball != nullptr)
    BallFactory::Destroy(model.world, model.ball);
  model.ball = BallFactory::Create(model.world, position, ofVec2f(0, 0), 0, 0);
}

// Replaces the ball in play by one touching down at x: the next frame's step sees it land.
void LandAt(Scene4Model& model, float x) {
  if (model.ball != nullptr)
    BallFactory::Destroy(model.world, model.ball);
  model.ball = BallFactory::Create(model.world, ofVec2f(x, court_thickness + ball_radius - 0.001f),
                                   ofVec2f(0, -1), 0, 0);
}

// A fresh serve (still high over the far half) gives way to a ball at rest on
// the near half, away from the racket at x = -6: only the test lands balls.
void ParkServe(Scene4Model& model) {
  if (model.ball != nullptr && model.ball->GetPosition().x > 6) {
    PutBall(model, ofVec2f(-2, court_thickness + ball_radius));
  }
}

// The tree people's model and controller in a real world, stepped frame by
// frame on the fixed clock, with the application only there for the music and
// the next scene.
class TreePeopleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ofClockSetFixed(true);
    ofClockReset();
    ofSeedRandom(11);
    controller.Setup();
  }

  void Frame() {
    ofClockAdvanceFrame();
    controller.Update();
  }

  StateGuard kept{VELTRANE_DATA_DIR};
  Veltrane app{
      Veltrane::Config(),
      {[](SceneHost&, ofVec3f) -> std::unique_ptr<Scene> { return std::make_unique<StillScene>(); },
       [](SceneHost&, ofVec3f) -> std::unique_ptr<Scene> {
         return std::make_unique<StillScene>();
       }}};
  Scene4Model model{ofVec3f(-6, 0.731f, 0)};
  Scene4Controller controller{app, model};
};

// Plays a ball resting beside the racket until the racket lobs it and it
// comes down on the far half; returns where, or NAN when it never does.
float LobLanding(Veltrane& app, int story_index, float from) {
  Scene4Model model(ofVec3f(from, court_thickness + racket_radius, 0));
  Scene4Controller controller(app, model);
  controller.Setup();
  model.story_index = story_index;
  if (story_index > 0)
    model.time_scale = 1.0f / 6;
  PutBall(model, ofVec2f(from, court_thickness + ball_radius + 0.05f));
  for (int frame = 0; frame < 60 * 60; ++frame) {
    ofClockAdvanceFrame();
    controller.Update();
    if (model.story_index != story_index)
      return model.ball->GetPosition().x;
  }
  return NAN;
}

TEST_F(TreePeopleTest, EachLobComesDownNearItsTreePerson) {
  struct Case {
    int story_index;
    int tree;
    float angle;
  };
  // The first lob flies flat to the farthest tree person, the last steeply to the nearest.
  const Case cases[] = {{0, 4, 20}, {1, 3, 30}, {2, 2, 40}, {3, 1, 50}, {4, 0, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tree);
    EXPECT_EQ(Scene4Controller::LaunchAngle(c.tree), c.angle);
    const float landed = LobLanding(app, c.story_index, -6);
    ASSERT_FALSE(std::isnan(landed));
    // Drag and the height of the hit are left out of the aim: near, within
    // less than the 2.1 between two tree people, and through them, as they
    // never collide.
    EXPECT_NEAR(landed, model.tree_people[c.tree]->GetPosition().x, 1.5f);
  }
}

TEST_F(TreePeopleTest, LobSpeedIsTheRangeFormulaOrZeroWhereNoneExists) {
  struct Case {
    const char* name;
    float gravity;
    double distance;
    double angle;
    float speed;
  };
  const Case cases[] = {
      {"45 degrees", 9.81f, 10, 45, std::sqrt(98.1f)},
      {"target behind the ball", 9.81f, -3, 40, 0},
      {"ball at the target", 9.81f, 0, 40, 0},
      {"no gravity on the panel", 0, 10, 40, 0},
      {"gravity turned up", -5, 10, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gravity = c.gravity;
    const float speed = Scene4Controller::LobSpeed(c.distance, c.angle);
    EXPECT_FALSE(std::isnan(speed));
    EXPECT_NEAR(speed, c.speed, 1e-4f * (1 + c.speed));
  }
}

// A story told by landings dropped on the far half: the first when the script
// first waits, each further one `gaps[i]` frames after the one before or,
// with a gap of 0, once the script waits again with every landing so far told.
struct Telling {
  int landings = 0;
  std::vector<int> struck_order;
  int waits = 0;  // times the script came to wait for a landing
  bool finished = false;
};

Telling TellStory(Veltrane& app, const std::vector<int>& gaps) {
  Scene4Model model(ofVec3f(-6, court_thickness + racket_radius, 0));
  Scene4Controller controller(app, model);
  controller.Setup();
  Telling told;
  bool was_waiting = false;
  int since_landing = 0;
  for (int frame = 0; frame < 60 * 240 && !model.finished; ++frame) {
    const int next = told.landings;
    const bool all_told = told.waits == next + 1 && model.dialogue.IsBlocked("collide");
    const bool due = next < int(gaps.size()) && told.waits > 0 &&
                     (gaps[next] == 0 ? all_told : since_landing >= gaps[next]);
    const std::array<bool, Scene4Model::kTreePeople> before = model.struck;
    if (due)
      LandAt(model, 5);
    ofClockAdvanceFrame();
    controller.Update();
    ParkServe(model);
    ++since_landing;
    if (due) {
      EXPECT_EQ(model.story_index, next + 1) << "landing " << next;
      ++told.landings;
      since_landing = 0;
    }
    for (int i = 0; i < Scene4Model::kTreePeople; ++i) {
      if (model.struck[i] != before[i])
        told.struck_order.push_back(i);
    }
    const bool waiting = model.dialogue.IsBlocked("collide");
    if (waiting && !was_waiting)
      ++told.waits;
    was_waiting = waiting;
  }
  told.finished = model.finished;
  return told;
}

TEST_F(TreePeopleTest, EveryLandingTellsTheNextLineEvenWhenItComesEarly) {
  struct Case {
    const char* name;
    std::vector<int> gaps;
  };
  const Case cases[] = {
      {"each when the script waits", {0, 0, 0, 0, 0}},
      {"the second while the first line types", {0, 60, 0, 0, 0}},
      {"all five during the first line", {0, 30, 30, 30, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Telling told = TellStory(app, c.gaps);
    EXPECT_EQ(told.landings, 5);
    // The farthest tree person first, the nearest last.
    EXPECT_EQ(told.struck_order, (std::vector<int>{4, 3, 2, 1, 0}));
    // The script waited before each of the five lines and then ran to its end.
    EXPECT_EQ(told.waits, 5);
    EXPECT_TRUE(told.finished);
  }
}

TEST_F(TreePeopleTest, TheFirstLandingSlowsTheWorldToASixth) {
  struct Case {
    int landings;
    float scale;
  };
  const Case cases[] = {{0, 1}, {1, 1.0f / 6}, {3, 1.0f / 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landings);
    Scene4Model slow(ofVec3f(-6, court_thickness + racket_radius, 0));
    Scene4Controller rules(app, slow);
    rules.Setup();
    for (int i = 0; i < c.landings; ++i) {
      LandAt(slow, 5);
      ofClockAdvanceFrame();
      rules.Update();
      ofClockAdvanceFrame();
      rules.Update();  // the landed ball goes, a new one is served
    }
    EXPECT_EQ(slow.time_scale, c.scale);
    PutBall(slow, ofVec2f(-3, 6));
    ofKeyEventArgs left;
    left.key = OF_KEY_LEFT;
    rules.keyPressed(left);
    const float racket_before = slow.racket_target.x;
    ofClockAdvanceFrame();
    rules.Update();
    EXPECT_NEAR(slow.racket_target.x, racket_before - racket_speed * c.scale, 1e-5f);
    const float expected_fall = gravity * delta_time * c.scale;
    EXPECT_NEAR(-slow.ball->GetLinearVelocity().y, expected_fall, 0.01f * expected_fall);
  }
}

// The same, with the window and the application running, so that the scene
// can hand over.
class TreePeopleEndingTest : public TreePeopleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height));
    TreePeopleTest::SetUp();
    app.setup();
  }

  void Play() {
    Frame();
    ParkServe(model);
  }

  // Frames until the scene asks for the next one, at most `limit`.
  int FramesUntilHandOver(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Play();
      if (app.GetSceneIndex() != 0)
        return frame;
    }
    return -1;
  }

  // Waits for the script to ask for a landing, lands a ball, and plays the
  // frame that clears it away and releases the script.
  void LandAndTell() {
    while (!model.dialogue.IsBlocked("collide"))
      Play();
    LandAt(model, 5);
    Play();
    Play();
  }
};

TEST_F(TreePeopleEndingTest, TheSceneEndsAfterTheEndAndItsPause) {
  for (int i = 0; i < 5; ++i)
    LandAndTell();
  EXPECT_EQ(model.story_index, 5);
  // "The end." at 32/45 letters a second (each letter up to twice the mean
  // apart, a stop after the full stop), then 12.3 s.
  const int frames = FramesUntilHandOver(60 * 60);
  EXPECT_GT(frames, int(12.3f * 60));
  EXPECT_LT(frames, int((8 * 2 * 45 / 32.0f + 0.75f + 12.3f) * 60) + 10);
}

TEST_F(TreePeopleEndingTest, ALandingAfterTheLastTreePersonEndsTheSceneAtOnce) {
  for (int i = 0; i < 5; ++i)
    LandAndTell();
  const std::array<bool, Scene4Model::kTreePeople> all = model.struck;
  LandAt(model, 5);
  Play();
  EXPECT_EQ(model.story_index, 6);
  EXPECT_EQ(model.struck, all);
  EXPECT_EQ(app.GetSceneIndex(), 0u);
  EXPECT_EQ(FramesUntilHandOver(1), 1);
}

}  // namespace
