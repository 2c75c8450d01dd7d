/*
 * Replays scripted mouse actions on a slider 200 wide and 16 high and checks the value left in the
 * parameter it is bound to. A table row names a global parameter, the actions and the expected
 * value; Operate resets the clock, draws a new slider, performs the actions and returns the
 * parameter. The parameters outlive the slider, so a StateGuard per row puts them back before the
 * next row runs.
 */
#include "settings/slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/utils/utils.h"
#include "parameters/constants.h"
#include "support/stateguard.h"

namespace {

enum class Step { kPress, kDrag, kRelease, kFrame };

// What the mouse does, x as a fraction of the slider's width; y in the slider unless a
// press aims below it.
struct Action {
  Step step;
  float x = 0.5f;
  bool below = false;
};

template <typename T>
struct Case {
  const char* what;
  Parameter<T>* parameter;
  std::vector<Action> actions;
  T expected;
};

template <typename T>
T Operate(const Case<T>& test) {
  ofClockReset();
  Slider<T> slider(test.parameter, 200, 16);
  slider.draw();
  for (const Action& action : test.actions) {
    ofMouseEventArgs args;
    // A fraction of 0.25 lands on pixel 50; -0.5 and 1.5 give -100 and 300, outside the slider,
    // which is how the drags past its ends are made.
    args.x = int(action.x * 200);
    args.y = action.below ? 30 : 8;
    switch (action.step) {
      case Step::kPress:
        slider.mousePressed(args);
        break;
      case Step::kDrag:
        slider.mouseDragged(args);
        break;
      case Step::kRelease:
        slider.mouseReleased(args);
        break;
      case Step::kFrame:
        // Only the clock moves on, with no new draw: after one such step the slider was drawn in
        // the previous frame and still takes a press, after two it counts as hidden.
        ofClockAdvanceFrame();
        break;
    }
  }
  return *test.parameter;
}

class SliderTest : public ::testing::Test {
 protected:
  StateGuard kept;
};

TEST_F(SliderTest, PressAndDragSetTheParameterFromThePointer) {
  // racket_speed runs from 0 to 10, so a quarter gives 2.5; 0.135 is its untouched value and marks
  // the rows whose actions must have no effect.
  const Case<float> cases[] = {
      {"press at a quarter", &racket_speed, {{Step::kPress, 0.25f}}, 2.5f},
      {"drag past the right end", &racket_speed, {{Step::kPress, 0.25f}, {Step::kDrag, 1.5f}}, 10},
      {"drag past the left end", &racket_speed, {{Step::kPress}, {Step::kDrag, -0.5f}}, 0},
      {"press below the slider", &racket_speed, {{Step::kPress, 0.25f, true}}, 0.135f},
      {"drag without a press", &racket_speed, {{Step::kDrag, 0.25f}}, 0.135f},
      {"drag after the release",
       &racket_speed,
       {{Step::kPress}, {Step::kRelease}, {Step::kDrag, 0.9f}},
       5},
      {"drawn in the previous frame", &racket_speed, {{Step::kFrame}, {Step::kPress, 0.25f}}, 2.5f},
      {"hidden for a frame",
       &racket_speed,
       {{Step::kFrame}, {Step::kFrame}, {Step::kPress, 0.25f}},
       0.135f},
      {"asymmetric range", &angular_velocity, {{Step::kPress}}, 50},
      {"left edge stays above zero", &court_length, {{Step::kPress, 0}}, 0.5f},
      {"empty range is read-only", &half_window_width, {{Step::kPress}, {Step::kDrag, 0.1f}}, 512},
  };
  for (const auto& test : cases) {
    const StateGuard defaults_again;
    EXPECT_FLOAT_EQ(Operate(test), test.expected) << test.what;
  }
  const Case<int> int_cases[] = {
      {"truncated at 95 %", &box2d_velocity_iterations, {{Step::kPress, 0.95f}}, 9},
      {"half way", &max_balls, {{Step::kPress, 0.5f}}, 2500},
      {"empty range is read-only", &window_width, {{Step::kPress, 0.5f}}, 1024},
      {"default outside the empty range", &ball_trail_length, {{Step::kPress, 0.9f}}, 256},
  };
  for (const auto& test : int_cases) {
    const StateGuard defaults_again;
    EXPECT_EQ(Operate(test), test.expected) << test.what;
  }
}

TEST_F(SliderTest, DraggingCourtLengthMovesWhatFollowsFromIt) {
  // The range runs from 0.5 to 50, so the middle is 0.5 + 0.5 * 49.5 = 25.25.
  EXPECT_FLOAT_EQ(Operate(Case<float>{"", &court_length, {{Step::kPress, 0.5f}}, 0}), 25.25f);
  EXPECT_FLOAT_EQ(float(half_court_length), 12.625f);
  EXPECT_FLOAT_EQ(float(court_height), 25.25f / 1.6f);
}

}  // namespace
