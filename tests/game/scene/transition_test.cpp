#include "scene/transition.h"

#include <gtest/gtest.h>

#include "game/scene/transitiontestpeer.h"
#include "parameters/constants.h"
#include "scene/scene.h"
#include "support/stateguard.h"
#include "support/testwindow.h"

namespace {

// A scene that is one colour, so its picture comes from the real DrawImage.
class SolidScene : public Scene {
 public:
  explicit SolidScene(ofColor colour) : colour(colour) {}
  void Draw() override { ofBackground(colour); }
  void Setup() override {}
  void Update() override {}
  ofVec3f GetPlayerPosition() override { return ofVec3f(); }

 private:
  ofColor colour;
};

const ofColor kOld(255, 0, 0);
const ofColor kNew(0, 0, 255);

class TransitionTest : public ::testing::Test {
 protected:
  StateGuard kept{VELTRANE_DATA_DIR};

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height));
    ofImage outgoing = SolidScene(kOld).DrawImage();
    ofImage incoming = SolidScene(kNew).DrawImage();
    transition = std::make_unique<Transition>(outgoing, incoming);
    transition->Setup();
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i)
      transition->Update();
  }

  // The window as the transition draws it now.
  ofPixels Render() {
    ofFbo frame;
    frame.allocate(window_width, window_height, GL_RGBA);
    frame.begin(true);
    transition->Draw();
    frame.end();
    ofPixels pixels;
    frame.readToPixels(pixels);
    return pixels;
  }

  std::unique_ptr<Transition> transition;
};

TEST_F(TransitionTest, PageTurnsInFixedStepsAndIsDoneAfter156) {
  EXPECT_EQ(TransitionTestPeer::PageAngle(*transition), 0.0f);
  Steps(77);
  EXPECT_LT(TransitionTestPeer::PageAngle(*transition), 90.0f);
  Steps(1);
  EXPECT_FLOAT_EQ(TransitionTestPeer::PageAngle(*transition), 90.00003f);
  EXPECT_GT(TransitionTestPeer::PageAngle(*transition), 90.0f);
  Steps(155 - 78);
  EXPECT_FALSE(transition->IsDone());
  Steps(1);
  EXPECT_TRUE(transition->IsDone());
  EXPECT_FLOAT_EQ(TransitionTestPeer::PageAngle(*transition), 179.99973f);
  const float done_angle = TransitionTestPeer::PageAngle(*transition);
  Steps(5);
  EXPECT_EQ(TransitionTestPeer::PageAngle(*transition), done_angle);
}

TEST(HalfLambert, FullWhenFacingNoneWhenBehind) {
  struct Case {
    ofVec3f light, normal;
    float expected;
  };
  const Case cases[] = {
      {ofVec3f(0, 0, -1), ofVec3f(0, 0, 1), 1.0f},
      {ofVec3f(0, 0, -1), ofVec3f(0, 0, -1), 0.0f},
      {ofVec3f(0, 0, -1), ofVec3f(0, 1, 0), 0.25f},
      {ofVec3f(0, 0, -1), ofVec3f(0, 0, 1).rotated(45, ofVec3f(1, 0, 0)), 0.7285534f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Transition::HalfLambert(c.light, c.normal), c.expected, 1e-6);
  }
}

// Which picture shows where, y as a fraction of the window height from the
// top. The page turns in world units, where depth is tiny next to the court,
// so it covers about cos(angle) of its half.
TEST_F(TransitionTest, DrawShowsBothPicturesWhereThePageLeavesThem) {
  struct Probe {
    float y;
    ofColor colour;
  };
  struct Case {
    int steps;
    std::vector<Probe> probes;
  };
  const ofColor front_at_45(185, 0, 0);      // the outgoing top, lit at 0.7286
  const ofColor back_at_135(181, 181, 255);  // white under 29 % of the incoming bottom
  const Case cases[] = {
      {0, {{0.03f, kOld}, {0.45f, kOld}, {0.55f, kOld}, {0.97f, kOld}}},
      {39, {{0.03f, kNew}, {0.45f, front_at_45}, {0.55f, kOld}, {0.97f, kOld}}},
      {117, {{0.03f, kNew}, {0.45f, kNew}, {0.55f, back_at_135}, {0.97f, kOld}}},
  };
  for (const Case& c : cases) {
    SetUp();
    Steps(c.steps);
    const ofPixels pixels = Render();
    for (const Probe& probe : c.probes) {
      for (float x : {0.05f, 0.5f, 0.95f}) {
        const ofColor seen = pixels.getColor(static_cast<int>(x * window_width),
                                             static_cast<int>(probe.y * window_height));
        SCOPED_TRACE(testing::Message() << "angle " << TransitionTestPeer::PageAngle(*transition)
                                        << " at x " << x << " y " << probe.y);
        EXPECT_NEAR(seen.r, probe.colour.r, 3);
        EXPECT_NEAR(seen.g, probe.colour.g, 3);
        EXPECT_NEAR(seen.b, probe.colour.b, 3);
      }
    }
  }
}

// The pictures' rows under the page are left out: the page hides them from side to side,
// so the black beneath shows nowhere, whatever the angle.
TEST_F(TransitionTest, BackgroundShowsNowhereAsThePageTurns) {
  for (int steps : {0, 1, 20, 60, 77, 78, 79, 100, 140, 154, 155}) {
    SetUp();
    Steps(steps);
    const ofPixels pixels = Render();
    int black = 0;
    for (int y = 0; y < pixels.getHeight(); ++y) {
      for (int x = 0; x < pixels.getWidth(); ++x) {
        const ofColor seen = pixels.getColor(x, y);
        black += seen.r < 8 && seen.g < 8 && seen.b < 8;
      }
    }
    EXPECT_EQ(black, 0) << "angle " << TransitionTestPeer::PageAngle(*transition);
  }
}

TEST_F(TransitionTest, LeavesAlphaBlendingAsItFoundIt) {
  for (bool blending : {true, false}) {
    for (int steps : {39, 117}) {
      SetUp();
      Steps(steps);
      blending ? ofEnableAlphaBlending() : ofDisableAlphaBlending();
      Render();
      EXPECT_EQ(ofGetStyle().blending, blending) << steps;
    }
  }
  ofDisableAlphaBlending();
}

}  // namespace
