// What a player sees of the first match's court, upright and turned upside
// down: the picture the application takes of a scene (Scene::DrawImage).
#include "scenes/firstmatch/scene1view.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "parameters/constants.h"
#include "scene/scene.h"
#include "scenes/firstmatch/scene1model.h"
#include "support/colourtolerance.h"
#include "support/stateguard.h"
#include "support/temporaryfolder.h"
#include "support/testwindow.h"

namespace {

// The view and a model whose state a test sets by hand.
class CourtScene : public Scene {
 public:
  void Setup() override { view.Setup(); }
  // Left empty so that the model stays as the test set it when the picture is taken.
  void Update() override {}
  void Draw() override {
    view.Draw(model);
    ofSetColor(0);
  }
  ofVec3f GetPlayerPosition() override { return ofVec3f(); }

  Scene1Model model;
  Scene1View view;
};

// Window pixel of a world point on the upright court.
ofVec2f Pixel(ofVec2f world) {
  // The point stands on the left of the matrix and is transformed as a row vector; the depth that
  // comes out is dropped.
  const ofVec3f p = ofVec3f(world.x, world.y, 0) * ofMatrix4x4(view_matrix);
  return ofVec2f(p.x, p.y);
}

// The same point once the court has turned about its centre.
ofVec2f TurnedPixel(ofVec2f world) {
  // A half turn about (0, court_height / 2) negates x and mirrors y: (5, 0.731) goes to (-5,
  // court_height - 0.731).
  return Pixel(ofVec2f(-world.x, court_height - world.y));
}

// Each channel has to be low, so a deep blue such as (0, 0, 30) is not dark.
bool Dark(const ofColor& c) {
  return c.r < 24 && c.g < 24 && c.b < 24;
}

const ColourTolerance kClose(11);

std::string Describe(const ofColor& c) {
  return "(" + std::to_string(int(c.r)) + ", " + std::to_string(int(c.g)) + ", " +
         std::to_string(int(c.b)) + ")";
}

// Compares pictures of a hand-set model with the background file, which is loaded a second time
// here as the reference. The window has the size the view matrix is meant for, so a world point
// can be looked up as a pixel.
class CourtView : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper only leaves the helper; this wrapper makes it end SetUp too.
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height));
    ASSERT_TRUE(background.loadImage("scene1.png"));
    court.Setup();
  }

  struct Spot {
    const char* what;
    ofVec2f pixel;
    bool dark;
  };
  void ExpectSpots(const ofImage& picture, std::initializer_list<Spot> spots) {
    for (const Spot& s : spots) {
      const ofColor c = picture.getColor(int(s.pixel.x), int(s.pixel.y));
      // Does not stop at the first mismatch, so one run names each wrong spot.
      EXPECT_EQ(Dark(c), s.dark) << s.what << " at " << s.pixel << ": " << Describe(c);
    }
  }
  // The court's picture fills the window pixel for pixel, or turned half
  // round about the window's centre.
  void ExpectBackground(const ofImage& picture, bool turned) {
    // Pixels count from 0, so a half turn takes column 0 to window_width - 1, and x to right - x.
    const int right = window_width - 1;
    const int bottom = window_height - 1;
    for (const ofVec2f p :
         {ofVec2f(100, 100), ofVec2f(900, 260), ofVec2f(300, 420), ofVec2f(640, 60)}) {
      const int x = int(p.x), y = int(p.y);
      const ofColor shown = picture.getColor(x, y);
      const ofColor drawn =
          turned ? background.getColor(right - x, bottom - y) : background.getColor(x, y);
      EXPECT_TRUE(kClose.Near(shown, drawn)) << "at " << p << (turned ? " turned" : "") << ": "
                                             << Describe(shown) << " for " << Describe(drawn);
    }
  }

  StateGuard kept{VELTRANE_DATA_DIR};
  ofImage background;
  CourtScene court;
};

TEST_F(CourtView, UprightCourtStandsOnItsFloor) {
  court.model.racket1_position = ofVec2f(-8, 0.731f);
  court.model.racket2_position = ofVec2f(5, 3);
  const ofImage picture = court.DrawImage();
  const float ct = court_thickness;
  const float net_top = court_thickness + net_height;
  // Light spots stand next to the dark ones, so neither a black picture nor one without the court
  // can pass.
  ExpectSpots(picture, {
                           {"opponent's floor", Pixel({-6, ct / 2}), true},
                           {"player's floor", Pixel({6, ct / 2}), true},
                           {"net", Pixel({0, (ct + net_top) / 2}), true},
                           {"beside the net", Pixel({0.5f, (ct + net_top) / 2}), false},
                           {"above the net", Pixel({0, net_top + 0.3f}), false},
                           {"opponent's racket", Pixel({-8, 0.731f}), true},
                           {"player's racket", Pixel({5, 3}), true},
                           {"above the player's racket", Pixel({5, 3.5f}), false},
                           {"no ceiling yet", Pixel({6, court_height - ct / 2}), false},
                       });
  ExpectBackground(picture, false);
}

TEST_F(CourtView, TurnedCourtShowsTheCeilingBelowThePlayer) {
  const float ct = court_thickness;
  const float ceiling = court_height - ct;
  // Just short of 1, as in the match itself, where the turn ends above 0.9999 but below 1.
  court.model.flip_progress = 0.99999f;
  // At full fade the ceiling on the player's half is drawn and the floor on that half is gone, as
  // the spots below check.
  court.model.ceiling_fade = 1;
  court.model.racket1_position = ofVec2f(-8, 0.731f);
  // The racket touches the ceiling from inside the court, its centre one radius away.
  court.model.racket2_position = ofVec2f(5, ceiling - racket_radius);
  const ofImage picture = court.DrawImage();
  const float net_top = ct + net_height;
  ExpectSpots(
      picture,
      {
          {"opponent's floor, now on top", TurnedPixel({-6, ct / 2}), true},
          {"player's floor, faded out", TurnedPixel({6, ct / 2}), false},
          {"player's ceiling, now below", TurnedPixel({6, ceiling + ct / 2}), true},
          {"no ceiling over the opponent", TurnedPixel({-6, ceiling + ct / 2}), false},
          {"net, hanging from the top", TurnedPixel({0, (ct + net_top) / 2}), true},
          {"net of the ceiling, standing below", TurnedPixel({0, ceiling - net_height / 2}), true},
          {"opponent's racket, on top", TurnedPixel({-8, 0.731f}), true},
          {"player's racket, on its ceiling", TurnedPixel({5, ceiling - racket_radius}), true},
          {"where the player's racket stood", Pixel({5, 0.731f}), false},
      });
  ExpectBackground(picture, true);
}

// The pictures are decoded off the frame thread: a missing one is named in one
// line and draws nothing, and the other still shows, the title at full size
// over the window pixel for pixel.
TEST_F(CourtView, AMissingPictureIsNamedOnceAndTheOtherStillShows) {
  namespace fs = std::filesystem;
  const char* const kBackground = "scene1.png";
  const char* const kTitle = "TITLE ivel request.png";
  ofImage title;
  // The reference has to be loaded before the data path is moved to a folder that may lack it.
  ASSERT_TRUE(title.loadImage(kTitle));
  for (const char* missing : {kTitle, kBackground}) {
    SCOPED_TRACE(missing);
    const TemporaryFolder scratch("veltrane-court");
    const fs::path& folder = scratch.Path();
    // Comparing the pointers is enough, because the loop runs over these same two constants.
    const char* const kept = missing == kTitle ? kBackground : kTitle;
    // Only the other picture is copied, so the folder lacks exactly the one under test.
    fs::copy_file(fs::path(VELTRANE_DATA_DIR) / kept, folder / kept);
    ofSetDataPathRoot(folder.string());
    ::testing::internal::CaptureStderr();
    // Declared outside the block so that it outlives the scene it is taken from.
    ofImage picture;
    {
      // The scene is destroyed before the captured text is read, so whatever it writes up to its
      // end is included.
      CourtScene scene;
      scene.Setup();
      scene.model.title_progress = 1;
      picture = scene.DrawImage();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    ofSetDataPathRoot(VELTRANE_DATA_DIR);

    // (The speakers' sound is missing from the folder too.)
    const std::string line =
        "veltrane: image: cannot load picture " + (folder / missing).string() + ": no such file\n";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    // The first and the last occurrence are the same, so the word stands there just once, inside
    // the line found above. No other message, nor the folder's path, may contain it.
    EXPECT_EQ(said.find("picture"), said.rfind("picture")) << said;
    if (missing == kTitle) {
      ExpectBackground(picture, false);
    } else {
      EXPECT_TRUE(Dark(picture.getColor(100, 100))) << "no background behind the title";
      int compared = 0;
      // Both loops stop at 20 comparisons; the coarse steps spread them over the title's area.
      for (int y = 200; y < 440 && compared < 20; y += 3) {
        for (int x = 100; x < 940 && compared < 20; x += 7) {
          const ofColor ink = title.getColor(x, y);
          // Only opaque pixels show the title's own colour unblended. Those with little blue are
          // passed over, since a dark one would match the black window even if no title were
          // drawn.
          if (ink.a < 255 || ink.b < 120)
            continue;
          ++compared;
          EXPECT_TRUE(kClose.Near(picture.getColor(x, y), ink)) << "title at " << x << ", " << y;
        }
      }
      // Without this the test would pass when the scan finds no usable pixel and compares nothing.
      EXPECT_EQ(compared, 20);
    }
  }
}

}  // namespace
