/*
 * Decides whether a racket takes the ball on this frame and, if so, gives it a new velocity.
 * Strike works in metres and converts back to world units only when it sets the result.
 */
#include "rally/hittest.h"

#include <cmath>

#include "parameters/constants.h"
#include "utilities/utilities.h"

HitTest::Reach HitTest::StandardReach() {
  const double r = ball_radius + 2 * racket_radius;
  return {r, r};
}

bool HitTest::GateOpen() {
  return ofRandomuf() < kGateChance;
}

bool HitTest::InReach(ofVec2f ball, ofVec2f racket) const {
  return std::fabs(double(ball.x) - racket.x) < reach.x &&
         std::fabs(double(ball.y) - racket.y) < reach.y;
}

float HitTest::Variance(bool left_held, bool right_held, float ball_vx) {
  // With hit_variance at 0.2 the speed factor falls in 0.8 to 1 here, 1 to 1.2 in the next case
  // and 0.8 to 1.2 in the last. With both keys held a moving ball always matches this first case.
  if ((left_held && ball_vx < 0) || (right_held && ball_vx > 0))
    return -hit_variance * ofRandomuf();
  if ((left_held && ball_vx > 0) || (right_held && ball_vx < 0))
    return hit_variance * ofRandomuf();
  return hit_variance * ofRandomf();
}

bool HitTest::Strike(b2Body& ball, ofVec2f racket, ofVec2f direction, float mean, bool left_held,
                     bool right_held) const {
  const ofVec2f position = scale.ToCourt(ball.GetPosition());
  const float vx = scale.ToCourt(ball.GetLinearVelocity().x);
  // The gate draws before the reach test, so each call uses up a random number even when the ball
  // is far away.
  if (!(ofRandomuf() < gate_chance))
    return false;
  if (!InReach(position, racket))
    return false;
  const float v = Variance(left_held, right_held, vx);
  ball.SetLinearVelocity(scale.ToWorld((mean_factor * mean * (v + 1)) * direction));
  return true;
}
