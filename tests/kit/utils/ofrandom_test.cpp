/*
 * Checks the shared random generators in two ways: by drawing many values and testing their range,
 * spread and mean, and by replaying sequences from a seed or a saved state. Each test seeds before
 * it draws, so the statistical bounds meet the same values on every run.
 */
#include "kit/utils/ofrandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/stateguard.h"

namespace {

constexpr int kDraws = 20000;

// Each test seeds the generators the whole program shares.
class OfRandom : public ::testing::Test {
  // Being a fixture member, it is built before each test body and destroyed after it, even when an
  // ASSERT returns early.
  StateGuard kept;
};

TEST_F(OfRandom, DrawsStayInTheirRanges) {
  ofSeedRandom(1);
  struct Range {
    const char* name;
    float (*draw)();
    float low, high;
    // The row for ofRandomf may return its upper bound, so it is checked with <= where the others
    // need <.
    bool highIncluded;
  } ranges[] = {
      {"ofRandomuf", [] { return ofRandomuf(); }, 0, 1, false},
      {"ofRandomf", [] { return ofRandomf(); }, -1, 1, true},
      {"ofRandom(5)", [] { return ofRandom(5); }, 0, 5, false},
      {"ofRandom(0.8, 1.2)", [] { return ofRandom(0.8f, 1.2f); }, 0.8f, 1.2f, false},
      {"ofRandom(3, -2)", [] { return ofRandom(3, -2); }, -2, 3, false},
  };
  for (const Range& r : ranges) {
    float lowest = r.high, highest = r.low;
    for (int i = 0; i < kDraws; ++i) {
      float v = r.draw();
      ASSERT_GE(v, r.low) << r.name;
      if (r.highIncluded) {
        ASSERT_LE(v, r.high) << r.name;
      } else {
        ASSERT_LT(v, r.high) << r.name;
      }
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    // Spread over the whole range, not stuck in a corner of it.
    float span = r.high - r.low;
    // For ofRandom(5) the lowest draw must be under 0.05 and the highest over 4.95; about 200 of
    // 20000 even draws land in each such strip.
    EXPECT_LT(lowest, r.low + span * 0.01f) << r.name;
    EXPECT_GT(highest, r.high - span * 0.01f) << r.name;
  }
  // An empty range gives its one value. It can't be a table row, since the check against an
  // excluded upper bound would fail.
  EXPECT_EQ(ofRandom(2, 2), 2);
}

TEST_F(OfRandom, UniformMeanAndHalves) {
  ofSeedRandom(2);
  double sum = 0;
  int below = 0;
  for (int i = 0; i < kDraws; ++i) {
    float u = ofRandomuf();
    sum += u;
    below += u < 0.5f;
  }
  // The mean of 20000 even draws has a standard error near 0.002, so 0.01 leaves about five of
  // them.
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
  EXPECT_NEAR(below / double(kDraws), 0.5, 0.02);
}

TEST_F(OfRandom, SeedReproducesTheSequence) {
  auto sequence = [](unsigned seed) {
    ofSeedRandom(seed);
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(ofRandomuf());
      values.push_back(ofRandomf());
      values.push_back(ofRandom(0.8f, 1.2f));
    }
    return values;
  };
  EXPECT_EQ(sequence(42), sequence(42));
  EXPECT_NE(sequence(42), sequence(43));
}

TEST_F(OfRandom, StatePutBackRepeatsTheDrawsMadeAfterIt) {
  ofSeedRandom(5);
  // Moves past the freshly seeded state, so that the saved one lies inside the sequence.
  ofRandomuf();
  const ofRandomState kept = ofRandomGetState();
  std::vector<float> first, again;
  for (int i = 0; i < 10; ++i)
    first.push_back(ofRandomf());
  ofRandomSetState(kept);
  for (int i = 0; i < 10; ++i)
    again.push_back(ofRandomf());
  EXPECT_EQ(first, again);
}

}  // namespace
