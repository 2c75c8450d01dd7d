/*
 * Feeds key, button and drag events by hand to a controller's handlers and checks what it then
 * reports. Presses count as new until Update is called, so the order of events and updates is what
 * the first test is about. Drags end up in the model as a position in court units.
 */
#include "scene/controller.h"

#include <gtest/gtest.h>

#include "app/veltrane.h"
#include "parameters/constants.h"
#include "scene/model.h"

namespace {

// A controller alone, fed its events by hand; no scene key is ever pressed,
// so it never calls on the application.
class BareController : public Controller {
 public:
  using Controller::Controller;
  void Setup() override {}
  // The base class writes through this, so a test can read the results straight from own_model.
  Model& model() override { return own_model; }
  Model own_model;
};

class ControllerTest : public ::testing::Test {
 protected:
  void Key(int key, bool down) {
    ofKeyEventArgs args;
    args.key = key;
    down ? controller.keyPressed(args) : controller.keyReleased(args);
  }
  void Button(int button, bool down) {
    ofMouseEventArgs args;
    args.button = button;
    down ? controller.mousePressed(args) : controller.mouseReleased(args);
  }

  // Declared before the controller that is built from it, so it also outlives it.
  Veltrane app;
  BareController controller{app};
};

TEST_F(ControllerTest, AnyPressedSeesOnlyWhatIsNewSinceTheLastUpdate) {
  EXPECT_FALSE(controller.AnyKeyPressed());
  Key('a', true);
  Key(OF_KEY_LEFT, true);
  EXPECT_TRUE(controller.AnyKeyPressed());
  controller.Update();
  EXPECT_FALSE(controller.AnyKeyPressed());  // still held, no longer new
  Key('a', false);
  EXPECT_FALSE(controller.AnyKeyPressed());
  // Lets the release count before 'a' goes down again. The button case below shows a release and a
  // press with no update between them giving nothing new.
  controller.Update();
  Key('a', true);
  EXPECT_TRUE(controller.AnyKeyPressed());

  EXPECT_FALSE(controller.AnyButtonPressed());
  Button(2, true);
  EXPECT_TRUE(controller.AnyButtonPressed());
  controller.Update();
  EXPECT_FALSE(controller.AnyButtonPressed());
  Button(2, false);
  Button(2, true);
  // Released and pressed again between two updates: held both times, nothing new.
  EXPECT_FALSE(controller.AnyButtonPressed());
}

TEST_F(ControllerTest, MousePositionIsInWorldUnits) {
  const float hcl = half_court_length;
  const float ch = court_height;
  // Before any mouse event the position is already the middle of the top edge.
  EXPECT_EQ(controller.own_model.mouse_position, ofVec2f(0, ch));
  struct Case {
    int x, y;
    ofVec2f world;
  };
  // Pixel x 0 to 1024 maps to -hcl to hcl, and y is flipped: pixel 640 is height 0, and 320 is
  // half the court's height.
  const Case cases[] = {
      {512, 640, ofVec2f(0, 0)},
      {0, 0, ofVec2f(-hcl, ch)},
      {1024, 320, ofVec2f(hcl, ch / 2)},
  };
  for (const Case& c : cases) {
    ofMouseEventArgs args;
    args.x = c.x;
    args.y = c.y;
    controller.mouseDragged(args);
    EXPECT_NEAR(controller.own_model.mouse_position.x, c.world.x, 1e-4) << c.x << "," << c.y;
    EXPECT_NEAR(controller.own_model.mouse_position.y, c.world.y, 1e-4) << c.x << "," << c.y;
  }
}

}  // namespace
