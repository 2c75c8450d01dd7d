#include "scenes/introduction/introduction.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/veltrane.h"
#include "game/app/veltranetestpeer.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "scenes/introduction/introductioncontroller.h"
#include "scenes/introduction/introductionmodel.h"
#include "support/colourtolerance.h"
#include "support/stateguard.h"
#include "support/stillscene.h"
#include "support/temporaryfolder.h"
#include "support/testwindow.h"

namespace {

// The opening scene's model and controller on their own, stepped frame by
// frame on the fixed clock.
class SquaresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ofClockSetFixed(true);
    ofClockReset();
    ofSeedRandom(5);
  }

  void Frame() {
    ofClockAdvanceFrame();
    controller.Update();
  }

  StateGuard kept{VELTRANE_DATA_DIR};
  Veltrane app;
  IntroductionModel model;
  IntroductionController controller{app, model};
};

TEST_F(SquaresTest, MakesASquareOncePerDelayAndNeverTwoInOneFrame) {
  struct Case {
    float delay;
    int first_frame;  // first frame whose clock exceeds the delay; -1: none by frame 60
    int made_by_frame_60;
  };
  // With the clock at frame / 60 s: a delay of 0.11 s is passed at frame 7
  // and then every seventh frame; no delay at all gives one a frame.
  const Case cases[] = {{0.11f, 7, 8}, {0.0f, 1, 60}, {0.5f, 31, 1}, {1.0f, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    IntroductionModel::create_delay = c.delay;
    IntroductionModel fresh;
    IntroductionController squares(app, fresh);
    ofClockReset();
    int first = -1;
    for (int frame = 0; frame <= 60; ++frame) {
      const size_t before = fresh.boxes.size();
      squares.Update();
      ASSERT_LE(fresh.boxes.size(), before + 1) << "frame " << frame;
      if (first < 0 && fresh.boxes.size() > before)
        first = frame;
      ofClockAdvanceFrame();
    }
    EXPECT_EQ(first, c.first_frame);
    EXPECT_EQ(int(fresh.boxes.size()), c.made_by_frame_60);
  }
}

// A seed gives the same opening whatever the compiler: each square takes its height, then its
// angle, then its spin, from the draws in that order.
TEST_F(SquaresTest, EachSquareDrawsItsHeightThenItsAngleThenItsSpin) {
  ofRandomGenerator replay;
  replay.setState(ofRandomGetState());
  const float step = 0.1f * delta_time;
  int made = 0;
  for (int frame = 0; frame < 60 && made < 3; ++frame) {
    const size_t before = model.boxes.size();
    Frame();
    if (model.boxes.size() == before)
      continue;
    SCOPED_TRACE(made);
    const float height = court_height + 1 + replay.randomf();
    const float angle = replay.randomuf() * PI;
    const float spin = 10 * replay.randomf();
    b2Body* box = model.boxes.back();
    EXPECT_NEAR(box->GetPosition().y, height, 1e-3f);
    EXPECT_NEAR(box->GetAngularVelocity(), spin, 0.01f * std::abs(spin) + 1e-3f);
    EXPECT_NEAR(box->GetAngle(), angle + box->GetAngularVelocity() * step, 1e-3f);
    // Out of the way of the next square, which falls from the same x.
    box->SetEnabled(false);
    ++made;
  }
  EXPECT_EQ(made, 3);
}

TEST_F(SquaresTest, WithNoDelayOnTheLiveClockOneFrameMakesOneSquare) {
  IntroductionModel::create_delay = 0.0f;
  ofClockSetFixed(false);
  ofClockReset();
  for (int frame = 1; frame <= 5; ++frame) {
    controller.Update();
    EXPECT_LE(int(model.boxes.size()), frame);
  }
}

TEST_F(SquaresTest, SquaresWrapAtTheSidesKeepingAngleAndVelocity) {
  struct Case {
    float x;
    float shift;
  };
  const float h = half_court_length;
  const float length = court_length;
  const Case cases[] = {{-h - 0.2f, length}, {h + 0.2f, -length}, {h - 0.2f, 0}, {-h + 0.2f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    IntroductionModel fresh;
    IntroductionController squares(app, fresh);
    fresh.last_box_time = 1e9f;  // no new squares
    squares.CreateBox(ofVec2f(c.x, 5), ofVec2f(0.5f, 0), 0.7f, 0);
    b2Body* box = fresh.boxes.front();
    squares.Update();
    const float step = 0.1f * delta_time;
    EXPECT_NEAR(box->GetPosition().x, c.x + c.shift + 0.5f * step, 1e-3f);
    EXPECT_NEAR(box->GetAngle(), 0.7f, 1e-4f);
    EXPECT_NEAR(box->GetLinearVelocity().x, 0.5f, 1e-3f);
  }
}

TEST_F(SquaresTest, SquaresBelowMinusOneAreRemovedEveryOneOfThem) {
  model.last_box_time = 1e9f;
  // Apart from each other, so that they do not touch.
  const float heights[] = {-1.5f, -0.5f, -2.0f, -3.0f, 0.0f};
  float x = -8;
  for (float y : heights)
    controller.CreateBox(ofVec2f(x += 2, y), ofVec2f(0, 0), 0, 0);
  Frame();
  std::vector<float> left;
  for (b2Body* box : model.boxes)
    left.push_back(box->GetPosition().y);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_NEAR(left[0], -0.5f, 1e-3f);
  EXPECT_NEAR(left[1], 0.0f, 1e-3f);
  EXPECT_EQ(model.world.GetBodyCount(), 2);
}

TEST_F(SquaresTest, SquaresFallInSlowMotionUnderTheGravityTheSceneWasBuiltWith) {
  model.last_box_time = 1e9f;
  controller.CreateBox(ofVec2f(0, 5), ofVec2f(0, 0), 0, 0);
  IntroductionModel::gravity_vector = b2Vec2(0, -20);  // too late for the running scene
  for (int i = 0; i < 10; ++i)
    Frame();
  // Ten steps of a tenth of delta_time under the default 9.81 (damping is negligible here).
  const float expected = 9.81f * 10 * 0.1f * delta_time;
  EXPECT_NEAR(-model.boxes.front()->GetLinearVelocity().y, expected, 0.02f * expected);
}

// The opening scene inside the application, which needs the window.
class OpeningSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height));
    ofClockSetFixed(true);
    ofClockReset();
    stills_made = 0;
    // Three slots, so that "[" (back to slot 2) and "r" (slot 0 again) would show.
    std::vector<SceneFactory> factories = {Introduction::Create};
    for (int i = 0; i < 2; ++i) {
      factories.push_back([this](SceneHost&, ofVec3f) -> std::unique_ptr<Scene> {
        ++stills_made;
        return std::make_unique<StillScene>();
      });
    }
    app = std::make_unique<Veltrane>(Veltrane::Config(), factories);
    app->setup();
  }

  void Frame() {
    ofClockAdvanceFrame();
    app->update();
  }

  StateGuard kept{VELTRANE_DATA_DIR};
  std::unique_ptr<Veltrane> app;
  int stills_made = 0;
};

TEST_F(OpeningSceneTest, AnyNewKeyOrButtonMovesOnEvenTheSceneKeys) {
  struct Case {
    const char* name;
    int key;  // -1: the mouse button instead
  };
  const Case cases[] = {{"settings", '`'},      {"restart", 'r'},       {"previous", '['},
                        {"next", ']'},          {"space", ' '},         {"answer", 'n'},
                        {"arrow", OF_KEY_LEFT}, {"delete", OF_KEY_DEL}, {"mouse", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int i = 0; i < 30; ++i)
      Frame();
    ASSERT_EQ(app->GetSceneIndex(), 0u);
    if (c.key >= 0) {
      ofKeyEventArgs key;
      key.key = c.key;
      ofNotifyEvent(ofEvents().keyPressed, key);
    } else {
      ofMouseEventArgs button;
      button.x = 300;
      button.y = 200;
      button.button = 0;
      ofNotifyEvent(ofEvents().mousePressed, button);
    }
    Frame();
    EXPECT_EQ(app->GetSceneIndex(), 1u);
    EXPECT_EQ(stills_made, 1);
    EXPECT_FALSE(VeltraneTestPeer::IsShowingSettings(*app));
    app.reset();
  }
}

// The picture is decoded off the frame thread: it fills the first frame
// pixel for pixel, and a missing one is named in one line and leaves the
// window black.
TEST_F(OpeningSceneTest, ThePictureFillsTheFirstFrameOrIsNamedOnceWhenMissing) {
  namespace fs = std::filesystem;
  const std::string name = "intro_drivingScreen 2.png";
  ofImage expected;
  ASSERT_TRUE(expected.loadImage(name));
  const TemporaryFolder scratch("veltrane-opening");
  const fs::path& empty = scratch.Path();
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing" : "there");
    if (missing)
      ofSetDataPathRoot(empty.string());
    ::testing::internal::CaptureStderr();
    ofImage picture;
    {
      Introduction scene(*app);
      scene.Setup();
      picture = scene.DrawImage();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    ofSetDataPathRoot(VELTRANE_DATA_DIR);
    EXPECT_EQ(said, missing ? "veltrane: image: cannot load picture " + (empty / name).string() +
                                  ": no such file\n"
                            : "");
    for (const ofVec2f p :
         {ofVec2f(100, 100), ofVec2f(900, 260), ofVec2f(300, 420), ofVec2f(640, 600)}) {
      const ofColor shown = picture.getColor(int(p.x), int(p.y));
      const ofColor want = missing ? ofColor::black : expected.getColor(int(p.x), int(p.y));
      EXPECT_LE(ColourTolerance::Difference(shown, want), 6) << p;
    }
  }
}

TEST_F(OpeningSceneTest, HandsOnTheLeftRacketsStartPosition) {
  const ofVec2f start = racket1_start_position;
  Introduction scene(*app);
  EXPECT_EQ(scene.GetPlayerPosition(), ofVec3f(start.x, start.y, 0));
}

}  // namespace
