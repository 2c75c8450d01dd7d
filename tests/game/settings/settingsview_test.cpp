// What the panels look like: drawn into an off-screen buffer under a real window (run
// under xvfb-run) and read back.
#include <gtest/gtest.h>

#include <functional>

#include "game/settings/settingspanelstestpeer.h"
#include "kit/app/app.h"
#include "kit/graphics/graphics.h"
#include "kit/image/image.h"
#include "kit/utils/utils.h"
#include "parameters/constants.h"
#include "settings/settingspanels.h"
#include "settings/slider.h"
#include "support/stateguard.h"
#include "support/testwindow.h"

namespace {

// Render leaves its picture in pixels and Count reads from there, so a count concerns the latest
// rendering.
class SettingsView : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height)); }

  // The red ground matches neither Grey nor Text, so pixels the panels leave alone are not
  // counted.
  void Render(int width, int height, const std::function<void()>& draw) {
    ofFbo fbo;
    fbo.allocate(width, height, GL_RGBA);
    fbo.begin(true);
    ofBackground(255, 0, 0);
    draw();
    fbo.end();
    fbo.readToPixels(pixels);
  }

  // Pixels of row y from x0 to x1 (excluded) that match the test.
  int Count(int y, int x0, int x1, const std::function<bool(const ofColor&)>& test) const {
    int count = 0;
    for (int x = x0; x < x1; ++x) {
      count += test(pixels.getColor(x, y));
    }
    return count;
  }

  static bool Grey(const ofColor& c) { return std::abs(c.r - 128) < 8 && c.g == c.r; }
  static bool Text(const ofColor& c) { return c.r > 200 && c.g > 200; }

  StateGuard kept;
  ofPixels pixels;
};

TEST_F(SettingsView, BarShowsWhereTheValueLiesInTheRange) {
  struct Case {
    Parameter<float>* parameter;
    // The value's share of its range times 198, the length of a full bar. Gravity is 9.81 in a
    // range from -10 to 10: 19.81 / 20 * 198 gives about 196.
    float bar;  // pixels
  } cases[] = {
      {&racket_speed, 0.135f / 10 * 198},
      {&gravity, 19.81f / 20 * 198},
      {&court_height, 198},  // the default lies above the range: a full bar
      {&angular_velocity, 198},
      {&half_window_width, 0},  // read-only
  };
  for (const Case& test : cases) {
    Slider<float> slider(test.parameter, 200, 16);
    Render(200, 16, [&slider] { slider.draw(); });
    // Row 1 lies above the rows searched for letters in the next test, so text does not cut into
    // the bar.
    EXPECT_NEAR(Count(1, 0, 200, Grey), test.bar, 1) << test.parameter->GetName();
  }
}

TEST_F(SettingsView, ValueIsShownAsItIsOnTheRight) {
  Slider<float> slider(&court_height, 200, 16);
  Render(200, 16, [&slider] { slider.draw(); });
  // "14.8625" right-aligned ends 4 pixels from the right edge and starts at 200 - 4 - 7 * 8;
  // a value clamped to the range ("10") would leave that place empty.
  int value = 0, gap = 0, name = 0;
  for (int y = 2; y < 16; ++y) {
    // Text from column 140 fits seven letters of 8 pixels; "10" would start only at 200 - 4 - 16 =
    // 180, beyond this span.
    value += Count(y, 140, 178, Text);
    gap += Count(y, 104, 138, Text) + Count(y, 197, 200, Text);
    name += Count(y, 4, 100, Text);
  }
  EXPECT_GT(value, 10);
  EXPECT_EQ(gap, 0);
  EXPECT_GT(name, 10);
}

TEST_F(SettingsView, PanelsSitTopLeftSideBySide) {
  SettingsPanels panels;
  // Only names the file; nothing here loads or saves.
  panels.Setup("unused.xml");
  Render(1024, 640, [&panels] { panels.Draw(); });
  float int_x = SettingsPanelsTestPeer::IntPanel(panels).getPosition().x;
  auto header = [](const ofColor& c) { return std::abs(c.r - 80) < 8 && c.g == c.r; };
  // The panel starts at row 10, so row 12 is inside its header. Up to nine of the 50 pixels may
  // differ.
  EXPECT_GT(Count(12, 10, 60, header), 40) << "float panel's header at (10, 10)";
  EXPECT_GT(Count(12, int(int_x), int(int_x) + 50, header), 40) << "int panel's header";
  EXPECT_EQ(Count(5, 0, 1024, header), 0);
  auto background = [](const ofColor& c) { return c.r == 255 && c.g == 0; };
  EXPECT_EQ(Count(8, 0, 10, background), 10);
  EXPECT_EQ(Count(30, int(int_x) - 1, int(int_x), background), 1) << "one pixel between";
}

TEST_F(SettingsView, WindowMouseReachesASliderOnlyWhileThePanelsAreShown) {
  ofClockReset();
  SettingsPanels panels;
  panels.Setup("unused.xml");
  ofxPanel& floats = SettingsPanelsTestPeer::FloatPanel(panels);
  ofRectangle slider = floats.getControl("racket_speed")->getShape();
  ofMouseEventArgs press;
  // The slider's shape is relative to its panel, so the panel's corner is added. A quarter of the
  // way along a range of 0 to 10 is 2.5.
  press.x = int(floats.getPosition().x + slider.x + slider.width / 4);
  press.y = int(floats.getPosition().y + slider.y + slider.height / 2);

  ofEvents().mousePressed.notify(press);
  ofEvents().mouseReleased.notify(press);
  EXPECT_FLOAT_EQ(float(racket_speed), 0.135f) << "hidden panels ignore presses";

  // Drawing is what makes the panels count as shown; the same press now reaches the slider. One
  // pixel is worth about 0.05, hence the tolerance below.
  panels.Draw();
  ofEvents().mousePressed.notify(press);
  EXPECT_NEAR(float(racket_speed), 2.5f, 0.05f);
}

}  // namespace
