#pragma once
#include <cstdint>
#include <random>

namespace assetgen {

// A seeded source of uniform numbers that gives the same sequence on every platform
// (the standard engine is fully specified; its distributions are not, so none is used).
//   Random random(7); float jitter = random.Range(-2, 2); bool coin = random.Uniform() < 0.5f;
class Random {
 public:
  explicit Random(std::uint32_t seed);
  float Uniform();                     // [0, 1)
  float Range(float low, float high);  // [low, high)
  float Signed();                      // [-1, 1)
  int Below(int count);                // 0 .. count - 1

 private:
  std::mt19937 engine_;
};

}  // namespace assetgen
