#pragma once
#include <vector>

namespace assetgen::audio {

// A small stereo room: eight damped feedback combs in parallel and four
// allpasses in series per side, the right side's delays a little longer so the
// two sides decorrelate into width.
//
//   Reverb room(0.8, 0.4, 1.0);
//   double left = 0, right = 0;
//   room.Process(send, left, right);   // adds the wet signal to left and right
class Reverb {
 public:
  // size and damping in [0, 1]; width 0 is mono, 1 full stereo.
  Reverb(double size, double damping, double width);

  void Process(double input, double& left, double& right);

 private:
  struct Comb {
    std::vector<float> buffer;
    std::size_t index = 0;
    float store = 0;
  };
  struct Allpass {
    std::vector<float> buffer;
    std::size_t index = 0;
  };
  struct Side {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
  };

  double ProcessSide(Side& side, double input) const;

  Side sides[2];
  float feedback;
  float damp;
  double direct_gain;
  double cross_gain;
};

}  // namespace assetgen::audio
