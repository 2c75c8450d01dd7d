#pragma once
#include <box2d/box2d.h>

#include "kit/of.h"

// How many Box2D length units make one metre of court. Box2D is tuned for
// moving bodies of 0.1 to 10 units, and its broad phase pads every body by a
// fixed 0.1 unit: more than a tennis ball's radius in metres, so on a court
// crowded with balls most of the pairs it tracks never touch. A world counting
// in shorter units keeps that padding small beside a ball. Time and mass keep
// their units, so speeds and accelerations scale as lengths do.
//
//   WorldScale scale(5);
//   b2Vec2 at = scale.ToWorld(ofVec2f(6, 2));           // (30, 10)
//   ofVec2f seen = scale.ToCourt(ball->GetPosition());  // back in metres
//   fixture.restitutionThreshold = scale.RestitutionThreshold();
class WorldScale {
 public:
  constexpr explicit WorldScale(float units_per_metre = 1) : units_per_metre(units_per_metre) {}

  float ToWorld(float metres) const { return metres * units_per_metre; }
  b2Vec2 ToWorld(const ofVec2f& metres) const {
    return b2Vec2(ToWorld(metres.x), ToWorld(metres.y));
  }
  b2Vec2 ToWorld(const b2Vec2& metres) const { return units_per_metre * metres; }
  float ToCourt(float units) const { return units / units_per_metre; }
  ofVec2f ToCourt(const b2Vec2& units) const { return ofVec2f(ToCourt(units.x), ToCourt(units.y)); }
  // Density is mass over area: a body keeps its mass in the scaled world.
  float DensityToWorld(float per_square_metre) const {
    return per_square_metre / (units_per_metre * units_per_metre);
  }
  // Box2D ends a bounce slower than the restitution threshold its fixtures hold, 1 unit a
  // second unless told otherwise: only a fifth of that in a world of fifths of a metre, where
  // a ball at rest would keep hopping on the floor and never sleep. Every fixture of a scaled
  // world holds the threshold of a world of metres instead.
  float RestitutionThreshold() const { return ToWorld(kRestitutionThreshold); }

 private:
  // m/s: Box2D's own threshold in a world of metres.
  static constexpr float kRestitutionThreshold = 1;
  float units_per_metre;
};
