#include "kit/utils/ofclock.h"

#include <gtest/gtest.h>

namespace {

class FixedClock : public ::testing::Test {
 protected:
  void SetUp() override {
    ofClockSetFixed(true);
    ofClockReset();
  }
  void TearDown() override {
    ofClockSetFixed(false);
    ofClockReset();
  }
  static void advance(int frames) {
    for (int i = 0; i < frames; ++i) {
      ofClockAdvanceFrame();
    }
  }
};

TEST_F(FixedClock, ElapsedTimeIsFrameOverSixty) {
  struct Case {
    int frames;
    float seconds;
    unsigned long long millis;
  } cases[] = {{0, 0, 0}, {1, 1 / 60.f, 16}, {30, 0.5f, 500}, {60, 1, 1000}, {90, 1.5f, 1500},
               {3600, 60, 60000}};
  int frame = 0;
  for (const Case& c : cases) {
    advance(c.frames - frame);
    frame = c.frames;
    EXPECT_EQ(ofGetFrameNum(), c.frames);
    EXPECT_FLOAT_EQ(ofGetElapsedTimef(), c.seconds) << c.frames;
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

TEST_F(FixedClock, RealClockRunsForwardFromReset) {
  ofClockSetFixed(false);
  ofClockReset();
  float first = ofGetElapsedTimef();
  float later = first;
  while (later <= first) {
    later = ofGetElapsedTimef();
  }
  EXPECT_GE(first, 0);
  EXPECT_GT(later, first);
}

}  // namespace
