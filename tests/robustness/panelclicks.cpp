/*
 * Builds a throwaway set of settings panels in the test process, reads from it where a button or
 * slider lies, and turns that spot into timed key and mouse lines. Both public methods only work
 * out points; OpenAndClick writes the lines and their frames.
 */
#include "robustness/panelclicks.h"

#include <sstream>
#include <vector>

#include "game/settings/settingspanelstestpeer.h"
#include "scene/controller.h"
#include "settings/settingspanels.h"

namespace {

struct Point {
  int x;
  int y;
};

// The panel key pressed at frame, then (from two frames later, once the panels are shown)
// the mouse lines at the points, a frame apart, the first pressing and the last releasing;
// then the panels closed again.
std::string OpenAndClick(long long frame, const std::vector<Point>& points) {
  const int key = Controller::kSettingsKey;
  std::ostringstream lines;
  lines << frame << " key " << key << " down\n" << frame + 1 << " key " << key << " up\n";
  long long at = frame + 2;
  lines << at << " mouse " << points.front().x << ' ' << points.front().y << " move 0\n";
  // Each point takes one frame, so from frame 10 two points press at 12, release at 13 and close
  // the panels at 14 and 15. At least two points are needed, or the press has no release.
  for (std::size_t i = 0; i < points.size(); ++i, ++at) {
    const char* what = i == 0 ? "press" : i + 1 == points.size() ? "release" : "drag";
    lines << at << " mouse " << points[i].x << ' ' << points[i].y << ' ' << what << " 0\n";
  }
  lines << at << " key " << key << " down\n" << at + 1 << " key " << key << " up\n";
  return lines.str();
}

}  // namespace

std::string PanelClicks::OpenAndPress(long long frame, Button button) {
  SettingsPanels panels;
  panels.Setup();
  const ofxPanel& panel = SettingsPanelsTestPeer::FloatPanel(panels);
  const ofRectangle target =
      button == Button::kLoad ? panel.getLoadButton() : panel.getSaveButton();
  const Point middle{int(target.x + target.width / 2), int(target.y + target.height / 2)};
  return OpenAndClick(frame, {middle, middle});
}

std::string PanelClicks::OpenAndDrag(long long frame, const std::string& slider, float from,
                                     float to) {
  SettingsPanels panels;
  panels.Setup();
  ofxPanel* panel = &SettingsPanelsTestPeer::FloatPanel(panels);
  ofxBaseGui* control = panel->getControl(slider);
  // A name found in neither panel gives an empty string, so no input lines at all.
  if (control == nullptr) {
    panel = &SettingsPanelsTestPeer::IntPanel(panels);
    control = panel->getControl(slider);
  }
  if (control == nullptr)
    return std::string();
  const ofRectangle shape = control->getShape();
  const ofPoint corner = panel->getPosition();
  const int y = int(corner.y + shape.y + shape.height / 2);
  auto at = [&](float fraction) {
    return Point{int(corner.x + shape.x + shape.width * fraction), y};
  };
  // The end point is given twice so the drag arrives there before the release: 0.2 to 0.9 presses
  // at 0.2, drags to 0.55 and 0.9, and releases at 0.9.
  return OpenAndClick(frame, {at(from), at((from + to) / 2), at(to), at(to)});
}
