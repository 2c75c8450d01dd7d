/*
 * Hands the practice bot frozen pictures of the court and checks the x it chooses to stand at.
 * Each case's balls go into a Sighted, which answers the bot's RallyState queries without a
 * physics world. Nothing moves, so a falling ball's landing must be worked out from its position,
 * velocity and gravity.
 */
#include "autoplay/practicestrategy.h"

#include <gtest/gtest.h>

#include <vector>

#include "parameters/constants.h"
#include "scene/rallystate.h"

namespace {

// A practice as the bot sees it: some balls and the racket on the floor.
class Sighted : public RallyState {
 public:
  Sighted(float racket_x, std::vector<BallSighting> balls)
      : racket_x(racket_x), balls(std::move(balls)) {}
  bool HasBall() const override { return !balls.empty(); }
  // The newest ball stands for the rally; call only when HasBall() is true, as back() needs an
  // element.
  ofVec2f BallPosition() const override { return balls.back().position; }
  ofVec2f BallVelocity() const override { return balls.back().velocity; }
  std::vector<BallSighting> Balls() const override { return balls; }
  ofVec2f RacketPosition() const override {
    return ofVec2f(racket_x, court_thickness + racket_radius);
  }
  bool PlayerOnLeft() const override { return true; }
  ofVec2f Gravity() const override { return ofVec2f(0, -9.81f); }

 private:
  float racket_x;
  std::vector<BallSighting> balls;
};

std::vector<RallyState::BallSighting> Heap(float x, float y, int count) {
  std::vector<RallyState::BallSighting> heap;
  // Balls 2 cm apart at rest: ten from x = -7 end at -6.82.
  for (int i = 0; i < count; ++i)
    heap.push_back({{x + 0.02f * i, y}, {0, 0}});
  return heap;
}

TEST(PracticeStrategy, GoesWhereTheMostBallsCanBeReached) {
  const float floor = court_thickness + ball_radius;
  // One reach left of the net at x = 0.
  const float nearest = -(racket_speed + racket_radius);
  struct Case {
    const char* name;
    std::vector<RallyState::BallSighting> balls;
    float target;
  };
  std::vector<RallyState::BallSighting> heap_and_one = Heap(-7, floor, 10);
  // Just 1 m from the racket at -3, against 4 m to the heap, so count must beat distance.
  heap_and_one.push_back({{-2, floor}, {0, 0}});
  // From 4 m up, moving left at 2 m/s: down at racket height 0.8 s later.
  const float landing = -1 - 2 * std::sqrt(2 * (4 - (court_thickness + racket_radius)) / 9.81f);
  const Case cases[] = {
      {"nothing yet: under the machine's stream", {}, -4},
      {"a heap on the floor", Heap(-7, floor, 10), -7},
      {"a heap outweighs a single ball nearby", heap_and_one, -7},
      {"a ball coming down", {{{-1, 4}, {-2, 0}}}, landing},
      {"balls at the foot of the net: as near as the racket may go", Heap(-0.15f, floor, 5),
       nearest},
      {"balls on the far half only", Heap(6, floor, 10), -4},
      {"balls lying still high on a heap, out of reach", Heap(-6, 3, 10), -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeStrategy bot;
    // A target off by up to one reach still passes.
    EXPECT_NEAR(bot.ChooseTarget(Sighted(-3, c.balls)), c.target, racket_speed + racket_radius);
  }
}

}  // namespace
