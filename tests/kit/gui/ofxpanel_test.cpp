/*
 * Drives ofxPanel through the window's mouse events and checks its layout, dragging, buttons and
 * file handling. Press, Drag and Release send window coordinates through ofEvents(); the panel
 * shifts them into its own coordinates for its controls, where Probe records them. ButtonPanel
 * notes load and save requests instead of touching files. The header and buttons respond only
 * after a recent draw(), so the fixture resets the frame clock before each test.
 */
#include "kit/gui/ofxpanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/app/app.h"
#include "kit/utils/utils.h"
#include "kit/xml/xml.h"

namespace {

struct Event {
  char kind;
  int x;
  int y;
  bool operator==(const Event& other) const {
    return kind == other.kind && x == other.x && y == other.y;
  }
};

// Must sit in the namespace of Event, where gtest's lookup finds it; a failed comparison then
// prints p(5, 20) rather than raw bytes.
std::ostream& operator<<(std::ostream& out, const Event& event) {
  return out << event.kind << "(" << event.x << ", " << event.y << ")";
}

// A control that records what reaches it and saves one number.
class Probe : public ofxBaseGui {
 public:
  explicit Probe(float width = 200, float height = 16) {
    b.set(0, 0, width, height);
    // The probe listens to the window by itself, so if panel.add() left that in place, events
    // would be recorded twice, once in window coordinates.
    ofRegisterMouseEvents<ofxBaseGui>(this);
  }
  ~Probe() override { ofUnregisterMouseEvents<ofxBaseGui>(this); }
  void mouseMoved(ofMouseEventArgs& args) override { events.push_back({'m', args.x, args.y}); }
  void mousePressed(ofMouseEventArgs& args) override { events.push_back({'p', args.x, args.y}); }
  void mouseDragged(ofMouseEventArgs& args) override { events.push_back({'d', args.x, args.y}); }
  void mouseReleased(ofMouseEventArgs& args) override { events.push_back({'r', args.x, args.y}); }
  void setValue(float, float, bool) override {}
  void draw() override { currentFrame = ofGetFrameNum(); }
  void saveToXml(ofxXmlSettings& xml) override { xml.setValue("probe", saved); }
  // The fallback -1 differs from the initial 0, so loaded tells a call that found no value (-1)
  // from no call at all (0).
  void loadFromXml(ofxXmlSettings& xml) override { loaded = xml.getValue("probe", -1); }

  std::vector<Event> events;
  int saved = 7;
  int loaded = 0;
};

// Records what its buttons ask for.
class ButtonPanel : public ofxPanel {
 public:
  void saveToFile(const std::string& file) override { presses.push_back("save " + file); }
  void loadFromFile(const std::string& file) override { presses.push_back("load " + file); }
  std::vector<std::string> presses;
};

ofMouseEventArgs Mouse(float x, float y) {
  ofMouseEventArgs args;
  args.x = int(x);
  args.y = int(y);
  return args;
}

void Press(float x, float y) {
  ofMouseEventArgs args = Mouse(x, y);
  ofEvents().mousePressed.notify(args);
}
void Drag(float x, float y) {
  ofMouseEventArgs args = Mouse(x, y);
  ofEvents().mouseDragged.notify(args);
}
void Release(float x, float y) {
  ofMouseEventArgs args = Mouse(x, y);
  ofEvents().mouseReleased.notify(args);
}

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override { ofClockReset(); }
};

TEST_F(PanelTest, StacksControlsBelowTheHeaderAndWrapsIntoColumns) {
  // Controls are 16 high with a gap of 1, below an 18 high header: n in one column end at 18 +
  // 17n, the last starting at 19 + 17(n - 1). 38 of them would need 664, over the limit of 620, so
  // they split 19 and 19, the second column starting at 200 + 1.
  struct Case {
    int count;
    float max_height;
    ofRectangle size;  // x, y: where the last control sits
  } cases[] = {
      {1, 0, {0, 19, 200, 35}},
      {3, 0, {0, 53, 200, 69}},
      {38, 0, {0, 19 + 37 * 17, 200, 18 + 38 * 17}},
      {8, 620, {0, 19 + 7 * 17, 200, 18 + 8 * 17}},
      {38, 620, {201, 19 + 18 * 17, 401, 18 + 19 * 17}},  // two even columns
      {40, 300, {402, 19 + 11 * 17, 602, 18 + 14 * 17}},  // three columns of 14, 14, 12
  };
  for (const Case& test : cases) {
    ofxPanel panel;
    panel.setup("panel", "settings.xml", 10, 10);
    panel.setMaxHeight(test.max_height);
    // The vector gets its full size at once; growing it later could move the probes and leave the
    // panel with stale pointers.
    std::vector<Probe> probes(std::size_t(test.count));
    for (Probe& probe : probes) {
      panel.add(&probe);
    }
    EXPECT_EQ(panel.getShape(), ofRectangle(10, 10, test.size.width, test.size.height))
        << test.count << " in " << test.max_height;
    EXPECT_EQ(probes.back().getShape(), ofRectangle(test.size.x, test.size.y, 200, 16))
        << test.count << " in " << test.max_height;
    // A maximum height of 0 means no limit.
    EXPECT_LE(panel.getHeight(), test.max_height > 0 ? test.max_height : 1e9f);
  }
}

TEST_F(PanelTest, ControlsTakeTheWidestWidth) {
  ofxPanel panel;
  panel.setup("panel");
  Probe narrow(200, 16), wide(260, 20);
  panel.add(&narrow);
  panel.add(&wide);
  // The narrow control is stretched to 260, and the next one starts at 19 + 16 + 1 = 36.
  EXPECT_EQ(narrow.getShape(), ofRectangle(0, 19, 260, 16));
  EXPECT_EQ(wide.getShape(), ofRectangle(0, 36, 260, 20));
  EXPECT_EQ(panel.getWidth(), 260);
}

TEST_F(PanelTest, ForwardsTheWindowsMouseInPanelCoordinates) {
  ofxPanel panel;
  panel.setup("panel", "settings.xml", 10, 20);
  Probe probe;
  panel.add(&probe);
  ofMouseEventArgs moved = Mouse(12, 25);
  ofEvents().mouseMoved.notify(moved);
  Press(15, 40);
  Drag(300, 5);
  Release(301, 6);
  // Window position minus the panel's (10, 20): (300, 5) becomes (290, -15). Positions outside the
  // panel still arrive.
  const std::vector<Event> expected = {{'m', 2, 5}, {'p', 5, 20}, {'d', 290, -15}, {'r', 291, -14}};
  EXPECT_EQ(probe.events, expected) << "each event once, through the panel only";
  EXPECT_EQ(panel.getNumControls(), 1);
  EXPECT_EQ(panel.getControl(0), &probe);
  panel.clear();
  EXPECT_EQ(panel.getNumControls(), 0);
  EXPECT_EQ(panel.getControl(0), nullptr);
}

TEST_F(PanelTest, HeaderDragsThePanelAndItsButtonsLoadAndSave) {
  ButtonPanel panel;
  panel.setup("panel", "tuning.xml", 10, 10);
  panel.draw();
  Press(20, 15);
  // The press grips the panel at (10, 5) from its corner and the drag keeps that offset: (50, 45)
  // - (10, 5) = (40, 40).
  Drag(50, 45);
  EXPECT_EQ(panel.getPosition(), ofPoint(40, 40));
  Release(50, 45);
  Drag(90, 90);
  EXPECT_EQ(panel.getPosition(), ofPoint(40, 40)) << "released";

  Press(panel.getLoadButton().getCenter().x, panel.getLoadButton().getCenter().y);
  Press(panel.getSaveButton().getCenter().x, panel.getSaveButton().getCenter().y);
  // Twenty pixels lower is below the header, so this press must ask for nothing.
  Press(panel.getSaveButton().getCenter().x, panel.getSaveButton().getCenter().y + 20);
  const std::vector<std::string> expected = {"load tuning.xml", "save tuning.xml"};
  EXPECT_EQ(panel.presses, expected);
  EXPECT_EQ(panel.getPosition(), ofPoint(40, 40)) << "buttons do not start a drag";
}

TEST_F(PanelTest, HiddenPanelIgnoresTheMouse) {
  for (bool drawn_once : {false, true}) {
    ButtonPanel panel;
    panel.setup("panel", "tuning.xml", 10, 10);
    if (drawn_once) {
      panel.draw();
      // Two frames pass without a draw, so the panel counts as hidden again.
      ofClockAdvanceFrame();
      ofClockAdvanceFrame();
    }
    Press(panel.getLoadButton().getCenter().x, panel.getLoadButton().getCenter().y);
    Press(20, 15);
    Drag(60, 60);
    EXPECT_TRUE(panel.presses.empty()) << drawn_once;
    EXPECT_EQ(panel.getPosition(), ofPoint(10, 10)) << drawn_once;
  }
}

TEST_F(PanelTest, FileButtonsGoThroughTheControlsHooks) {
  // The process id keeps test runs in parallel from sharing a file.
  std::string file =
      (std::filesystem::temp_directory_path() / ("paneltest" + std::to_string(::getpid()) + ".xml"))
          .string();
  ofxPanel panel;
  panel.setup("panel", file);
  Probe probe;
  panel.add(&probe);
  panel.saveToFile(file);
  EXPECT_EQ(ofxXmlSettings(file).getValue("probe", 0), 7);
  panel.loadFromFile(file);
  EXPECT_EQ(probe.loaded, 7);
  std::filesystem::remove(file);
  // Cleared so that a further hook call would show, as 7 or -1.
  probe.loaded = 0;
  panel.loadFromFile(file);
  EXPECT_EQ(probe.loaded, 0) << "a missing file is not handed on";
}

}  // namespace
