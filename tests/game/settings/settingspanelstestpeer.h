#pragma once
// The two panels, for tests that find their sliders and buttons on screen.
//
//   const ofPoint corner = SettingsPanelsTestPeer::FloatPanel(panels).getPosition();

#include "kit/gui/ofxpanel.h"
#include "settings/settingspanels.h"

struct SettingsPanelsTestPeer {
  static ofxPanel& FloatPanel(SettingsPanels& panels) { return panels.float_panel; }
  static ofxPanel& IntPanel(SettingsPanels& panels) { return panels.int_panel; }
};
