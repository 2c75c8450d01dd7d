#pragma once
#include <box2d/box2d.h>

#include "kit/of.h"
#include "rally/worldscale.h"

// The racket's hit rule. Rackets are not bodies: a ball inside the racket's
// reach box is taken behind a random gate (about one frame in ten), and its
// velocity is set from a hit direction, a mean speed and a variance that the
// held arrow keys shape.
//
//   HitTest hit(HitTest::StandardReach());
//   if (hit.Strike(*ball, racket, racket1_low_hit_direction, low_hit_mean, left_held, right_held))
//   ...
class HitTest {
 public:
  // Half-extents of the square reach box around the racket centre.
  struct Reach {
    double x;
    double y;
  };
  // The reach of a normal match: `ball_radius` + 2 × `racket_radius` both ways.
  static Reach StandardReach();

  // About one frame in ten: a ball inside reach is taken some frames after it arrives.
  static constexpr float kGateChance = 0.1f;

  // gate_chance: how likely a racket connects on one frame in reach; scale:
  // the world of the balls struck.
  explicit HitTest(Reach reach, float mean_factor = 1, float gate_chance = kGateChance,
                   WorldScale scale = WorldScale())
      : reach(reach), mean_factor(mean_factor), gate_chance(gate_chance), scale(scale) {}

  // Runs the gate, the reach test and, on a hit, replaces the ball's linear
  // velocity (its spin is kept). Returns whether the ball was hit.
  bool Strike(b2Body& ball, ofVec2f racket, ofVec2f direction, float mean, bool left_held,
              bool right_held) const;

  // A fresh uniform draw below 0.1.
  static bool GateOpen();
  // Strictly inside the box: a ball exactly on its edge is not reached.
  bool InReach(ofVec2f ball, ofVec2f racket) const;
  // Moving with the ball's travel softens the hit, against it hardens it;
  // no key or a ball without horizontal travel gives a symmetric spread.
  static float Variance(bool left_held, bool right_held, float ball_vx);

 private:
  Reach reach;
  float mean_factor;
  float gate_chance;
  WorldScale scale;
};
