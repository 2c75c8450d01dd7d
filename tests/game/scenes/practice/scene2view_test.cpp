#include "scenes/practice/scene2view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "kit/of.h"
#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "scenes/practice/scene2model.h"
#include "support/stateguard.h"
#include "support/testwindow.h"

namespace {

TEST(Scene2Counter, ShowsTheRestingCountRightAlignedOverTheGoal) {
  struct Case {
    float count;
    float goal;
    const char* text;
  };
  const Case cases[] = {
      {0, 1200, "   0/1200"},    {12, 1200, "  12/1200"},        {345, 1200, " 345/1200"},
      {1200, 1200, "1200/1200"}, {1201, 1200.8f, "1201/1200.8"}, {7, 0.5f, "   7/0.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Scene2View::CounterText(c.count, c.goal), c.text) << c.count;
}

TEST(Scene2Background, DarkensWithTheFarHalfsCountAndStaysWhiteWithoutBalls) {
  const StateGuard kept;
  struct Case {
    int max_balls;
    float right_count;
    float darkness;
  };
  const Case cases[] = {
      {1500, 0, 0},       {1500, 600, 0.4f},
      {1500, 1200, 0.8f}, {0, 0, 0},    // the panel's max_balls slider starts at 0
      {0, 40, 0},         {10, 40, 1},  // slid below the count already resting
  };
  Scene2Model model(ofVec3f(-5, 1, 0));
  for (const Case& c : cases) {
    max_balls = c.max_balls;
    model.right_count = c.right_count;
    EXPECT_FLOAT_EQ(Scene2View::Darkness(model), c.darkness) << c.max_balls << " " << c.right_count;
  }
}

// The view drawn into a frame buffer of the window's size, as the game's
// picture of a scene is taken.
class Scene2Picture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height));
    view = std::make_unique<Scene2View>();
    view->Setup();
    model = std::make_unique<Scene2Model>(ofVec3f(-10.5f, court_thickness + racket_radius, 0));
  }

  ofPixels Draw() {
    ofFbo buffer;
    buffer.allocate(window_width, window_height, GL_RGBA);
    buffer.begin();
    ofBackground(255);
    view->Draw(*model);
    buffer.end();
    ofPixels pixels;
    buffer.readToPixels(pixels);
    return pixels;
  }
  // Resting balls in the far left corner, out of the way of what the tests look at.
  void AddBalls(int count) {
    for (int i = 0; i < count; ++i) {
      model->balls.push_back(
          BallFactory::Create(model->world, {-11.5f, 3 + 0.2f * i}, {0, 0}, 0, 0, model->scale));
    }
  }

  // The counter's own red; the picture has none of it.
  static bool Red(const ofColor& c) { return c.r > 247 && c.g < 8 && c.b < 8; }
  static int RedPixels(const ofPixels& pixels, int x0, int y0, int x1, int y1) {
    int red = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x)
        red += Red(pixels.getColor(x, y));
    }
    return red;
  }
  static float Brightness(const ofPixels& pixels, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const ofColor c = pixels.getColor(x, y);
        sum += c.r + c.g + c.b;
      }
    }
    return float(sum / ((x1 - x0) * (y1 - y0) * 3));
  }
  // Top row of the black floor in a column, found from the window's bottom edge.
  static int FloorTop(const ofPixels& pixels, int x) {
    int y = int(pixels.getHeight());
    while (y > 0) {
      const ofColor c = pixels.getColor(x, y - 1);
      if (!(c.r < 16 && c.g < 16 && c.b < 16))
        break;
      --y;
    }
    return y;
  }
  // Equal counts on both halves keep the court level.
  void Resting(float count) {
    model->right_count = count;
    model->left_count = count;
  }

  StateGuard kept{VELTRANE_DATA_DIR};
  std::unique_ptr<Scene2View> view;
  std::unique_ptr<Scene2Model> model;
};

TEST_F(Scene2Picture, CounterGlyphsAreRedAtTheCourtsMiddle) {
  Resting(345);
  const ofPixels pixels = Draw();
  // The counter stands on the court's half height, from 9 m left of the net; its face (the
  // game's or the fallback) sets how wide the places are.
  const ofVec3f from = ofVec3f(-9, half_court_height, 0) * ofMatrix4x4(view_matrix);
  const int left = int(from.x), baseline = int(from.y);
  int red = 0, red_left = window_width, red_right = 0, red_top = window_height, red_bottom = 0;
  for (int y = 0; y < window_height; ++y) {
    for (int x = 0; x < window_width; ++x) {
      if (!Red(pixels.getColor(x, y)))
        continue;
      ++red;
      red_left = std::min(red_left, x);
      red_right = std::max(red_right, x);
      red_top = std::min(red_top, y);
      red_bottom = std::max(red_bottom, y);
    }
  }
  EXPECT_GT(red, 3000) << "four digits, a slash and four more";
  // On the court's half height; the slash reaches below it.
  EXPECT_GT(red_bottom, baseline - 5);
  EXPECT_LT(red_bottom, baseline + 40);
  EXPECT_LT(red_top, baseline - 40);
  // " 345/1200": the eight glyphs after the first place, which is a space.
  const float place = float(red_right - red_left) / 8;
  EXPECT_GT(red_left, left + place / 2) << "the first place of 345 is a space";
  EXPECT_LT(red_left, left + 2 * place);
}

TEST_F(Scene2Picture, PictureDarkensWithTheCount) {
  // A patch of the wall above the counter.
  const int x0 = 300, y0 = 150, x1 = 420, y1 = 200;
  const float white = Brightness(Draw(), x0, y0, x1, y1);
  Resting(750);
  const float half = Brightness(Draw(), x0, y0, x1, y1);
  Resting(1200);
  const float goal = Brightness(Draw(), x0, y0, x1, y1);
  EXPECT_NEAR(half, 0.5f * white, 0.03f * white);
  EXPECT_NEAR(goal, 0.2f * white, 0.03f * white);
  max_balls = 0;
  EXPECT_NEAR(Brightness(Draw(), x0, y0, x1, y1), white, 0.5f)
      << "no balls to count: the picture stays as it is";
}

TEST_F(Scene2Picture, CourtTiltsTowardTheHalfWithMoreRestingBalls) {
  struct Case {
    const char* name;
    float left;
    float right;
    int lower;  // +1 the left end of the floor is lower, -1 the right end, 0 level
  };
  const Case cases[] = {
      {"more resting on the left", 9, 0, 1},
      {"more resting on the right", 1, 8, -1},
      {"as many on both halves", 4, 4, 0},
  };
  AddBalls(9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model->left_count = c.left;
    model->right_count = c.right;
    const ofPixels pixels = Draw();
    // Four metres either side of the net.
    const int drop = FloorTop(pixels, 340) - FloorTop(pixels, 684);
    if (c.lower == 0) {
      EXPECT_LE(std::abs(drop), 1);
    } else {
      EXPECT_GT(drop * c.lower, 15);
    }
  }
}

}  // namespace
