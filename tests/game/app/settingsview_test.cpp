// The settings panels as a player meets them in the running game: shown by the
// settings key over a match, saving to the player's own settings folder, and a
// slider drag that changes how the match plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/app/veltranetestpeer.h"
#include "game/settings/settingspanelstestpeer.h"
#include "parameters/constants.h"
#include "scene/controller.h"
#include "scene/rallystate.h"
#include "scene/scene.h"
#include "settings/settingspanels.h"
#include "support/environmentguard.h"
#include "support/gamedriver.h"
#include "support/stateguard.h"
#include "support/temporaryfolder.h"

namespace {

constexpr unsigned kFirstMatch = 2;
constexpr int kHeldFrames = 10;
// Far more than the racket's smoothing needs to reach where it is steered.
constexpr int kSettleFrames = 120;

float RacketX(GameDriver& game) {
  const RallyState* rally = game.App().GetScene()->GetRallyState();
  return rally == nullptr ? 0 : rally->RacketPosition().x;
}

// How far the racket ends up going for kHeldFrames frames of LEFT.
float StepsLeft(GameDriver& game) {
  const float before = RacketX(game);
  GameDriver::Key(OF_KEY_LEFT, true);
  game.Frames(kHeldFrames);
  GameDriver::Key(OF_KEY_LEFT, false);
  game.Frames(kSettleFrames);
  return before - RacketX(game);
}

TEST(SettingsView, SettingsKeyShowsBothPanelsTopLeft) {
  Veltrane::Config config;
  config.first_slot = kFirstMatch;
  GameDriver game(config);
  ofxPanel& floats = SettingsPanelsTestPeer::FloatPanel(VeltraneTestPeer::Panels(game.App()));
  ofxPanel& ints = SettingsPanelsTestPeer::IntPanel(VeltraneTestPeer::Panels(game.App()));
  const ofPoint float_corner = floats.getPosition();
  const ofPoint int_corner = ints.getPosition();
  EXPECT_EQ(float_corner, ofPoint(10, 10));
  EXPECT_EQ(int_corner.y, 10);
  EXPECT_GT(int_corner.x, float_corner.x + floats.getWidth());

  const ofColor header = ofxBaseGui::headerBackgroundColor;
  const int row = int(float_corner.y) + 2;
  const auto headers_shown = [&](const ofPixels& frame) {
    return frame.getColor(int(float_corner.x) + 2, row) == header &&
           frame.getColor(int(int_corner.x) + 2, row) == header;
  };
  EXPECT_FALSE(headers_shown(game.FramePixels()));
  GameDriver::Key(Controller::kSettingsKey, true);
  game.Frames(1);
  GameDriver::Key(Controller::kSettingsKey, false);
  EXPECT_TRUE(VeltraneTestPeer::IsShowingSettings(game.App()));
  EXPECT_TRUE(headers_shown(game.FramePixels()));
}

TEST(SettingsView, WithoutASettingsFlagThePanelsKeepToTheUsersSettingsFolder) {
  const TemporaryFolder folder("veltrane-settings");
  EnvironmentGuard environment({"XDG_CONFIG_HOME"});
  EnvironmentGuard::Set("XDG_CONFIG_HOME", folder.Path().string());
  GameDriver game{Veltrane::Config()};
  EXPECT_EQ(VeltraneTestPeer::Panels(game.App()).GetFile(),
            (folder.Path() / "veltrane" / "settings.xml").string());
}

TEST(SettingsView, DraggingTheRacketSpeedSliderSpeedsUpThePlayer) {
  const StateGuard kept;
  Veltrane::Config config;
  config.first_slot = kFirstMatch;
  GameDriver game(config);
  ASSERT_NE(game.App().GetScene()->GetRallyState(), nullptr);

  // The racket stays put until the opening lines are spoken and the player may serve.
  const float start = RacketX(game);
  GameDriver::Key(OF_KEY_LEFT, true);
  for (int frame = 0; frame < 3000 && RacketX(game) == start; ++frame)
    game.Frames(1);
  GameDriver::Key(OF_KEY_LEFT, false);
  game.Frames(kSettleFrames);
  ASSERT_NE(RacketX(game), start) << "the player never got to move";

  const float old_speed = racket_speed;
  const float old_step = StepsLeft(game);
  EXPECT_NEAR(old_step, kHeldFrames * old_speed, 1e-3);

  GameDriver::Key(Controller::kSettingsKey, true);
  game.Frames(1);
  GameDriver::Key(Controller::kSettingsKey, false);
  ofxPanel& floats = SettingsPanelsTestPeer::FloatPanel(VeltraneTestPeer::Panels(game.App()));
  ofxBaseGui* slider = floats.getControl("racket_speed");
  ASSERT_NE(slider, nullptr);
  const ofRectangle place = slider->getShape();
  const float left = floats.getPosition().x + place.x;
  const int y = int(floats.getPosition().y + place.y + place.height / 2);
  // Press near the slow end, drag to three hundredths of the range, let go.
  const int end_x = int(left + 0.03f * place.width);
  GameDriver::Mouse(int(left) + 1, y, OF_MOUSE_PRESSED);
  GameDriver::Mouse(int(left) + 2, y, OF_MOUSE_DRAGGED);
  GameDriver::Mouse(end_x, y, OF_MOUSE_DRAGGED);
  GameDriver::Mouse(end_x, y, OF_MOUSE_RELEASED);
  game.Frames(1);

  const float new_speed = racket_speed;
  const float expected = ofMap(float(end_x), left, left + place.width, racket_speed.GetMinimum(),
                               racket_speed.GetMaximum());
  EXPECT_NEAR(new_speed, expected, 1e-4);
  ASSERT_GT(new_speed, 1.5f * old_speed);
  EXPECT_NEAR(StepsLeft(game), kHeldFrames * new_speed, 1e-3);
}

}  // namespace
