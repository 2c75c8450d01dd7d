/*
 * Runs the application over probe scenes that append their calls to one shared log, and checks how
 * scenes follow one another and how keys steer them. A test calls Start(), sends key events or
 * sets a probe's finish flag, and then runs frames. The outcome is read from the log, the
 * application's scene index and creation count, or pixels of a drawn frame. Key events must
 * precede the frame meant to answer them, since keys take effect in its update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenetable.h"
#include "app/veltrane.h"
#include "game/app/veltranetestpeer.h"
#include "parameters/constants.h"
#include "support/probescene.h"
#include "support/stateguard.h"
#include "support/testwindow.h"

namespace {

// The application with ten probe scenes, driven frame by frame as the kit's
// loop drives it: events first, then update and draw.
class SceneFlow : public ::testing::Test {
 protected:
  StateGuard kept{VELTRANE_DATA_DIR};

  // A fatal failure while opening the window makes this a failed SetUp, so the test body is not
  // run.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height)); }

  // Each factory captures the fixture and its own slot number, so all scenes write to the same
  // log. setup() already creates, updates and pictures the first scene, so the log is not empty
  // when this returns.
  void Start(unsigned first_slot = 0) {
    std::vector<SceneFactory> factories;
    for (unsigned slot = 0; slot < kSlotCount; ++slot) {
      factories.push_back([this, slot](SceneHost& app, ofVec3f position) {
        return std::make_unique<ProbeScene>(app, position, slot, log);
      });
    }
    Veltrane::Config config;
    config.first_slot = first_slot;
    app = std::make_unique<Veltrane>(config, factories);
    app->setup();
  }

  void Frame() {
    app->update();
    app->draw();
  }

  // Runs no frame if no page is turning.
  void FinishTurn() {
    while (app->IsTurningPage())
      Frame();
  }

  static void Key(int key, bool down) {
    ofKeyEventArgs args;
    args.key = key;
    ofNotifyEvent(down ? ofEvents().keyPressed : ofEvents().keyReleased, args);
  }

  // GetScene() gives read-only access, but tests must set finish, hence the cast. Fetch the scene
  // anew after a frame that changes scenes, as the old one is destroyed there.
  ProbeScene& Current() {
    return const_cast<ProbeScene&>(dynamic_cast<const ProbeScene&>(*app->GetScene()));
  }

  // Declared before app so that it is destroyed after it: scenes still write their "destroy" entry
  // here when they go.
  std::vector<std::string> log;
  std::unique_ptr<Veltrane> app;
};

TEST_F(SceneFlow, FirstSceneStartsAtOnceFromTheStartPosition) {
  Start();
  EXPECT_EQ(log, (std::vector<std::string>{"create 0", "setup 0", "update 0", "picture 0"}));
  EXPECT_EQ(app->GetSceneIndex(), 0u);
  EXPECT_FALSE(app->IsTurningPage());
  const ofVec2f start = racket1_start_position;
  EXPECT_EQ(Current().GivenPosition(), ofVec3f(start.x, start.y, 0));
}

TEST_F(SceneFlow, OutgoingSceneIsDestroyedOnlyAfterItsUpdateReturned) {
  Start();
  const ofVec3f first_position = Current().GivenPosition();
  log.clear();
  Current().finish = true;
  Frame();
  EXPECT_EQ(log,
            (std::vector<std::string>{"update 0", "asked 0", "position 0", "picture 0", "destroy 0",
                                      "create 1", "setup 1", "update 1", "picture 1"}));
  // The shift of one in x shows that the position came from the outgoing scene and was not reset
  // to the start.
  EXPECT_EQ(Current().GivenPosition(), first_position + ofVec3f(1, 0, 0));
  EXPECT_TRUE(app->IsTurningPage());
}

TEST_F(SceneFlow, NewSceneIsFrozenWhileThePageTurns) {
  Start();
  Current().finish = true;
  Frame();
  log.clear();
  int turning_frames = 0;
  while (app->IsTurningPage()) {
    Frame();
    ++turning_frames;
  }
  // The frame that began the turn is not counted, as it ran before the loop.
  EXPECT_EQ(turning_frames, 156);
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, std::vector<std::string>{"update 1"});
}

TEST_F(SceneFlow, PanelsShowOverTheSceneAndThePageTurn) {
  Start();
  // Draws without updating, so taking a sample advances neither the scene nor the page turn.
  const auto panel_corner = [this] {
    ofFbo frame;
    frame.allocate(window_width, window_height, GL_RGBA);
    frame.begin(true);
    app->draw();
    frame.end();
    ofPixels pixels;
    frame.readToPixels(pixels);
    return pixels.getColor(15, 15);
  };
  const ofColor scene_grey(ProbeScene::Grey(0));
  EXPECT_EQ(panel_corner(), scene_grey);
  app->ToggleSettings();
  EXPECT_NE(panel_corner(), scene_grey);
  Current().finish = true;
  Frame();
  ASSERT_TRUE(app->IsTurningPage());
  EXPECT_NE(panel_corner(), scene_grey);
  // Hidden again before the turn ends, so that the last sample can show the new scene's grey.
  app->ToggleSettings();
  FinishTurn();
  EXPECT_EQ(panel_corner(), ofColor(ProbeScene::Grey(1)));
}

TEST_F(SceneFlow, SceneKeysStepThroughTheListWithWrapAround) {
  struct Case {
    unsigned from;
    int key;
    unsigned to;
  };
  const Case cases[] = {
      {9, ']', 0}, {0, ']', 1}, {0, '[', 9}, {5, '[', 4}, {4, 'r', 4}, {9, 'r', 9},
  };
  for (const Case& c : cases) {
    Start(c.from);
    const ofVec3f position = Current().GivenPosition();
    // A restart keeps the slot number, so only the creation count tells it from a key that did
    // nothing.
    const auto created = app->GetScenesCreated();
    Key(c.key, true);
    Frame();
    EXPECT_EQ(app->GetSceneIndex(), c.to) << c.from << " " << char(c.key);
    EXPECT_EQ(app->GetScenesCreated(), created + 1) << c.from << " " << char(c.key);
    EXPECT_TRUE(app->IsTurningPage()) << c.from << " " << char(c.key);
    // The carried position reaches the new scene, also on a restart.
    EXPECT_EQ(Current().GivenPosition(), position + ofVec3f(1, 0, 0));
    Key(c.key, false);
    app.reset();
  }
}

// Steps: "+k" presses key k, "-k" releases it, "|" runs one frame, "T" runs
// frames until the page turn has ended.
TEST_F(SceneFlow, KeysCountOnlyWhenPressedSinceTheLastUpdate) {
  // The count in scenes includes the first one, so 1 means that no key changed the scene.
  struct Case {
    const char* steps;
    unsigned slot;
    unsigned long long scenes;
    bool settings;
  };
  // With several keys down in one frame, one scene change happens: "r" wins over both brackets,
  // and "[" over "]", which from slot 0 gives 9. A held key acts once, so the settings stay shown
  // over two frames.
  const Case cases[] = {
      {"+] |", 1, 2, false},
      {"+] -] |", 0, 1, false},            // pressed and released between two frames
      {"+] | T |", 1, 2, false},           // still held in the new scene: not new there
      {"+] | -] +] T |", 2, 3, false},     // pressed during the turn, held after it
      {"+] | -] +] -] T |", 1, 2, false},  // pressed and released during the turn
      {"+` +] |", 1, 2, true},
      {"+r +] |", 0, 2, false},
      {"+r +[ |", 0, 2, false},
      {"+[ +] |", 9, 2, false},
      {"+R | +} |", 0, 1, false},
      {"+` | |", 0, 1, true},
      {"+` | -` | +` |", 0, 1, false},
      {"+] | T | | -] | +] |", 2, 3, false},
  };
  for (const Case& c : cases) {
    Start();
    std::istringstream steps(c.steps);
    std::string step;
    while (steps >> step) {
      if (step == "|") {
        Frame();
      } else if (step == "T") {
        FinishTurn();
      } else {
        Key(step[1], step[0] == '+');
      }
    }
    EXPECT_EQ(app->GetSceneIndex(), c.slot) << c.steps;
    EXPECT_EQ(app->GetScenesCreated(), c.scenes) << c.steps;
    EXPECT_EQ(VeltraneTestPeer::IsShowingSettings(*app), c.settings) << c.steps;
    for (int key : {'`', 'r', '[', ']', 'R', '}'})
      Key(key, false);
    app.reset();
  }
}

}  // namespace
