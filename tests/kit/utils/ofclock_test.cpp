/*
 * Drives the program's shared clock through its fixed mode, where time comes from counted frames,
 * and its real mode. The fixture switches to fixed mode and resets before a test body runs; the
 * real-clock tests switch back and reset again. Pauses are played as lists of steps, and the tests
 * check how paused time is taken out.
 */
#include "kit/utils/ofclock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/stateguard.h"

namespace {

class FixedClock : public ::testing::Test {
 protected:
  void SetUp() override {
    ofClockSetFixed(true);
    ofClockReset();
  }
  // Steps: a number of frames, then whether the clock is paused for the next step.
  struct Step {
    int frames;
    bool paused;
  };
  static void play(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
      advance(step.frames);
      ofClockSetPaused(step.paused);
    }
  }
  static void advance(int frames) {
    for (int i = 0; i < frames; ++i) {
      ofClockAdvanceFrame();
    }
  }

  // As a member it is constructed before SetUp changes the clock and destroyed after the test has
  // ended.
  StateGuard kept;
};

TEST_F(FixedClock, ElapsedTimeIsFrameOverSixty) {
  struct Case {
    int frames;
    float seconds;
    unsigned long long millis;
  } cases[] = {{0, 0, 0},     {1, 1 / 60.f, 16}, {30, 0.5f, 500},
               {60, 1, 1000}, {90, 1.5f, 1500},  {3600, 60, 60000}};
  // The clock is not reset between rows, so frame counts must ascend and just the difference is
  // advanced.
  int frame = 0;
  for (const Case& c : cases) {
    advance(c.frames - frame);
    frame = c.frames;
    EXPECT_EQ(ofGetFrameNum(), c.frames);
    EXPECT_FLOAT_EQ(ofGetElapsedTimef(), c.seconds) << c.frames;
    // Milliseconds are cut, not rounded: one frame is 16.67 ms and reads 16.
    EXPECT_EQ(ofGetElapsedTimeMillis(), c.millis) << c.frames;
  }
  EXPECT_EQ(ofGetElapsedTimef(), 60.f);
}

TEST_F(FixedClock, ResetStartsOverAndKeepsTheMode) {
  advance(45);
  ofClockReset();
  EXPECT_EQ(ofGetFrameNum(), 0);
  EXPECT_EQ(ofGetElapsedTimef(), 0);
  EXPECT_TRUE(ofClockIsFixed());
}

TEST_F(FixedClock, PausedFramesAreLeftOutOnceThePauseEnds) {
  // The 100 paused frames raise the frame number to 130, but time stays at 30 / 60 = 0.5 s.
  play({{30, true}, {100, false}});
  EXPECT_EQ(ofGetFrameNum(), 130);
  EXPECT_FLOAT_EQ(ofGetElapsedTimef(), 0.5f);
  EXPECT_EQ(ofGetElapsedTimeMillis(), 500u);
  EXPECT_FALSE(ofClockIsPaused());
  advance(30);
  EXPECT_FLOAT_EQ(ofGetElapsedTimef(), 1);

  // Asking twice neither restarts nor ends the pause; every pause counts.
  play({{0, true}, {20, true}, {20, false}, {5, false}, {10, true}, {7, false}});
  // Of these steps the 5 and the 10 frames run unpaused; with the 60 counted before, that makes
  // 75.
  EXPECT_FLOAT_EQ(ofGetElapsedTimef(), 75 / 60.f);
}

TEST_F(FixedClock, TimeRunsDuringAPauseForWhatShowsIt) {
  play({{60, true}, {30, true}});
  EXPECT_TRUE(ofClockIsPaused());
  // During the pause all 90 frames show as 1.5 s; ending it takes the 30 paused ones back out.
  EXPECT_FLOAT_EQ(ofGetElapsedTimef(), 1.5f);
  ofClockSetPaused(false);
  EXPECT_FLOAT_EQ(ofGetElapsedTimef(), 1);
}

TEST_F(FixedClock, ResetEndsAPauseWithoutTakingItOut) {
  play({{10, true}, {20, true}});
  ofClockReset();
  EXPECT_FALSE(ofClockIsPaused());
  play({{30, false}});
  // If the 20 paused frames were still subtracted after the reset, this would fall short of 30 /
  // 60.
  EXPECT_FLOAT_EQ(ofGetElapsedTimef(), 0.5f);
}

TEST_F(FixedClock, RealClockLeavesOutAPausedStretch) {
  ofClockSetFixed(false);
  ofClockReset();
  const float before = ofGetElapsedTimef();
  ofClockSetPaused(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ofClockSetPaused(false);
  // Only the moments around the pause count, never its 0.4 s.
  EXPECT_LT(ofGetElapsedTimef() - before, 0.2f);
}

TEST_F(FixedClock, RealClockRunsForwardFromReset) {
  ofClockSetFixed(false);
  ofClockReset();
  float first = ofGetElapsedTimef();
  float later = first;
  // Polling until the value changes copes with a coarse clock without a fixed wait.
  while (later <= first) {
    later = ofGetElapsedTimef();
  }
  EXPECT_GE(first, 0);
  EXPECT_GT(later, first);
}

}  // namespace
