#include "robustness/panelclicks.h"

#include <sstream>

#include "game/settings/settingspanelstestpeer.h"
#include "scene/controller.h"
#include "settings/settingspanels.h"

std::string PanelClicks::OpenAndPress(long long frame, Button button) {
  SettingsPanels panels;
  panels.Setup();
  const ofxPanel& panel = SettingsPanelsTestPeer::FloatPanel(panels);
  const ofRectangle target =
      button == Button::kLoad ? panel.getLoadButton() : panel.getSaveButton();
  const int x = int(target.x + target.width / 2);
  const int y = int(target.y + target.height / 2);
  const int key = Controller::kSettingsKey;
  std::ostringstream lines;
  lines << frame << " key " << key << " down\n"
        << frame + 1 << " key " << key << " up\n"
        << frame + 2 << " mouse " << x << ' ' << y << " move 0\n"
        << frame + 2 << " mouse " << x << ' ' << y << " press 0\n"
        << frame + 3 << " mouse " << x << ' ' << y << " release 0\n"
        << frame + 4 << " key " << key << " down\n"
        << frame + 5 << " key " << key << " up\n";
  return lines.str();
}
