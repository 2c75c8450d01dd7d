// What a player sees of the match: the card behind the court at rest and
// while it flaps, the opponents' figures, and the fade to white. Drawn into a
// frame buffer under a display (xvfb-run) and compared with the card pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/of.h"
#include "parameters/constants.h"
#include "scenes/opponents/roster.h"
#include "scenes/opponents/scene3model.h"
#include "scenes/opponents/scene3view.h"
#include "support/colourtolerance.h"
#include "support/stateguard.h"
#include "support/temporaryfolder.h"
#include "support/testwindow.h"

namespace {

const ColourTolerance kRounding(24);

class MatchView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height));
    for (int k = 0; k < Roster::kSize; ++k)
      ASSERT_TRUE(cards[k].loadImage(std::to_string(k) + ".png"));
    view.Setup();
  }

  ofPixels Render() {
    ofFbo frame;
    frame.allocate(window_width, window_height, GL_RGBA);
    frame.begin(true);
    view.Draw(model);
    frame.end();
    ofPixels pixels;
    frame.readToPixels(pixels);
    return pixels;
  }

  // Of the points in window rows [top, bottom) where the two cards differ,
  // the share at which the picture shows `expected`.
  float Shows(const ofPixels& picture, int expected, int other, int top, int bottom) const {
    int differing = 0, matching = 0;
    for (int y = top; y < bottom; y += 6) {
      for (int x = 40; x < window_width - 40; x += 6) {
        const ofColor want = cards[expected].getColor(x, y);
        if (ColourTolerance::Difference(want, cards[other].getColor(x, y)) < 90)
          continue;
        ++differing;
        if (kRounding.Near(picture.getColor(x, y), want))
          ++matching;
      }
    }
    return differing == 0 ? 0 : float(matching) / float(differing);
  }

  static ofVec2f OnScreen(ofVec2f world) {
    const ofVec3f pixel = ofVec3f(world.x, world.y, 0) * ofMatrix4x4(view_matrix);
    return ofVec2f(pixel.x, pixel.y);
  }

  StateGuard kept{VELTRANE_DATA_DIR};
  ofImage cards[Roster::kSize];
  Scene3Model model{ofVec3f(-8, 0.731f, 0)};
  Scene3View view;
};

// Rows of the upper and lower card halves, clear of the middle line, the
// script's line at the top and the court at the bottom.
constexpr int kUpperTop = 90, kUpperBottom = 290, kLowerTop = 350, kLowerBottom = 590;

TEST_F(MatchView, TheCardFlapsFromTheBeatenOpponentToTheNext) {
  struct Case {
    int points;
    float flap_angle;
    int upper, lower;  // the cards that show in each half
  };
  const Case cases[] = {
      {0, 180, 0, 0},  {1, 1.5f, 0, 0},  {1, 88.5f, 1, 0}, {1, 178.5f, 1, 1}, {5, 88.5f, 5, 4},
      {9, 1.5f, 8, 8}, {9, 88.5f, 9, 8}, {9, 180, 9, 9},   {10, 180, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("points " + std::to_string(c.points) + ", flap at " +
                 std::to_string(c.flap_angle));
    model.points = c.points;
    model.flap_angle = c.flap_angle;
    const ofPixels picture = Render();
    const int upper_other = c.upper == c.points % 10 ? (c.upper + 9) % 10 : c.points % 10;
    const int lower_other = c.lower == c.points % 10 ? (c.lower + 9) % 10 : c.points % 10;
    EXPECT_GT(Shows(picture, c.upper, upper_other, kUpperTop, kUpperBottom), 0.85f);
    EXPECT_GT(Shows(picture, c.lower, lower_other, kLowerTop, kLowerBottom), 0.85f);
  }
}

// The rows of the card the turning flap hides are left out of the backdrop: none of the black
// beneath may show, at any angle. The cards are plain green here, so that black is the clear.
TEST_F(MatchView, NothingBeneathTheCardShowsAsTheFlapTurns) {
  const TemporaryFolder folder("veltrane-cards");
  ofImage plain;
  plain.allocate(window_width, window_height, OF_IMAGE_COLOR);
  for (int y = 0; y < window_height; ++y)
    for (int x = 0; x < window_width; ++x)
      plain.setColor(x, y, ofColor(40, 160, 60));
  ofSetDataPathRoot(folder.Path().string());
  for (int k = 0; k < Roster::kSize; ++k)
    ASSERT_TRUE(plain.saveImage(std::to_string(k) + ".png"));
  Scene3View plain_view;
  plain_view.Setup();
  model.points = 1;
  for (float angle = 1.5f; angle < 180; angle += 16.5f) {
    model.flap_angle = angle;
    ofFbo frame;
    frame.allocate(window_width, window_height, GL_RGBA, 4);
    frame.begin(true);
    plain_view.Draw(model);
    frame.end();
    ofPixels picture;
    frame.readToPixels(picture);
    int black = 0;
    for (int y = 0; y < window_height; ++y)
      for (int x = 0; x < window_width; ++x)
        black += ColourTolerance(30).Near(picture.getColor(x, y), ofColor::black) ? 1 : 0;
    EXPECT_EQ(black, 0) << "flap at " << angle;
  }
}

TEST_F(MatchView, FiguresShowAsTheOpponentsRuleSays) {
  struct Case {
    const char* name;
    int opponent;
    int glass_hits;
    bool ball_live;
    ofColor expected;  // at the racket's centre
  };
  const Case cases[] = {
      {"a white disc", Roster::kGravity, 0, false, ofColor::white},
      {"the glass pane", Roster::kGlass, 2, false, ofColor::white},
      {"the broken pane is gone", Roster::kGlass, 3, false, ofColor(0, 0, 0, 0)},
      {"the eight before the ball is in play", Roster::kScore, 0, false, ofColor(0, 0, 0, 0)},
      {"the eight in play", Roster::kScore, 0, true, ofColor::white},
      {"the mirror is black", Roster::kMirror, 0, false, ofColor::black},
  };
  model.racket2_position = ofVec2f(5, racket_radius + court_thickness);
  model.serving = true;
  const ofVec2f centre = OnScreen(model.racket2_position + ofVec2f(0, 0.5f * racket_radius));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.points = c.opponent;
    model.opponent = c.opponent;
    model.glass_hits = c.glass_hits;
    model.ball_live = c.ball_live;
    const ofColor seen = Render().getColor(int(centre.x), int(centre.y));
    // Transparent stands for "the card shows through".
    const ofColor want =
        c.expected.a == 0 ? cards[c.opponent].getColor(int(centre.x), int(centre.y)) : c.expected;
    EXPECT_TRUE(kRounding.Near(seen, want))
        << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
  }
}

TEST_F(MatchView, TheEndFadesTheCourtToWhite) {
  model.points = Roster::kSize;
  model.end_fade = 1;
  const ofPixels picture = Render();
  for (int y = 5; y < window_height; y += 25) {
    for (int x = 5; x < window_width; x += 25) {
      ASSERT_TRUE(ColourTolerance(2).Near(picture.getColor(x, y), ofColor::white))
          << x << ", " << y;
    }
  }
  model.end_fade = 0.5f;
  const ofPixels halfway = Render();
  const ofColor card = cards[9].getColor(200, 200);
  const ofColor blend((card.r + 255) / 2, (card.g + 255) / 2, (card.b + 255) / 2);
  EXPECT_TRUE(ColourTolerance(8).Near(halfway.getColor(200, 200), blend));
}

}  // namespace
