#include "kit/utils/ofnoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "kit/utils/ofrandom.h"
#include "support/stateguard.h"

namespace {

// Each noise as a function along a line through its space, so one loop checks all of them.
struct Noise {
  const char* name;
  std::function<float(float)> unsignedAt;
  std::function<float(float)> signedAt;
};

const std::vector<Noise>& noises() {
  static const std::vector<Noise> all = {
      {"1d", [](float t) { return ofNoise(t); }, [](float t) { return ofSignedNoise(t); }},
      {"2d", [](float t) { return ofNoise(t, 0.37f - t * 0.6f); },
       [](float t) { return ofSignedNoise(t, 0.37f - t * 0.6f); }},
      {"3d", [](float t) { return ofNoise(t, 2 - t * 0.3f, t * 0.7f); },
       [](float t) { return ofSignedNoise(t, 2 - t * 0.3f, t * 0.7f); }},
      {"4d", [](float t) { return ofNoise(t, -t * 0.5f, 1.5f, t * 0.8f + 3); },
       [](float t) { return ofSignedNoise(t, -t * 0.5f, 1.5f, t * 0.8f + 3); }},
  };
  return all;
}

// Each test seeds the noise and the generators the whole program shares.
class OfNoise : public ::testing::Test {
  StateGuard kept;
};

TEST_F(OfNoise, StaysInRangeAndUsesIt) {
  ofSeedRandom(5);
  for (const Noise& n : noises()) {
    float lowest = 1, highest = -1;
    for (int i = -20000; i < 20000; ++i) {
      float t = i * 0.013f;
      float u = n.unsignedAt(t), s = n.signedAt(t);
      ASSERT_GE(u, 0) << n.name << " at " << t;
      ASSERT_LE(u, 1) << n.name << " at " << t;
      ASSERT_GE(s, -1) << n.name << " at " << t;
      ASSERT_LE(s, 1) << n.name << " at " << t;
      EXPECT_NEAR(u, s * 0.5f + 0.5f, 1e-6f);
      lowest = std::min(lowest, s);
      highest = std::max(highest, s);
    }
    EXPECT_LT(lowest, -0.5f) << n.name;
    EXPECT_GT(highest, 0.5f) << n.name;
  }
}

TEST_F(OfNoise, SmallStepsGiveSmallChanges) {
  ofSeedRandom(6);
  const float step = 1e-3f;
  for (const Noise& n : noises()) {
    float largestJump = 0;
    for (int i = 0; i < 20000; ++i) {
      float t = -10 + i * step;
      largestJump = std::max(largestJump, std::fabs(n.signedAt(t + step) - n.signedAt(t)));
    }
    // A gradient noise's slope is a few units at most, so a step of 1/1000 moves it well
    // under 1/100; a value noise or a hash would jump.
    EXPECT_LT(largestJump, 0.01f) << n.name;
    EXPECT_GT(largestJump, 0) << n.name;
  }
}

TEST_F(OfNoise, SameSeedSameValuesOtherSeedOtherValues) {
  auto sample = [](unsigned seed) {
    ofSeedRandom(seed);
    std::vector<float> values;
    for (const Noise& n : noises()) {
      for (int i = 0; i < 40; ++i) {
        values.push_back(n.signedAt(i * 0.71f + 0.1f));
      }
    }
    return values;
  };
  std::vector<float> first = sample(11);
  ofRandomuf();
  EXPECT_EQ(sample(11), first);
  EXPECT_NE(sample(12), first);
  ofSeedNoise(11);
  EXPECT_FLOAT_EQ(ofSignedNoise(0.1f), first[0]);
}

TEST_F(OfNoise, DrawingRandomNumbersLeavesNoiseAlone) {
  ofSeedRandom(3);
  float before = ofNoise(1.25f, 2.5f);
  for (int i = 0; i < 100; ++i) {
    ofRandomf();
  }
  EXPECT_EQ(ofNoise(1.25f, 2.5f), before);
}

}  // namespace
