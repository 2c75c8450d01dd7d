#pragma once
// What the application's keys switch that no scene reads: the settings panels shown, the
// mute, and the panels themselves for tests that work their sliders.
//
//   EXPECT_TRUE(VeltraneTestPeer::IsShowingSettings(app));

#include "app/veltrane.h"
#include "settings/settingspanels.h"

struct VeltraneTestPeer {
  static bool IsShowingSettings(const Veltrane& app) { return app.show_settings; }
  static bool IsMuted(const Veltrane& app) { return app.muted; }
  static SettingsPanels& Panels(Veltrane& app) { return *app.panels; }
};
