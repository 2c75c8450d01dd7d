#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 6, "I'm a blank slate": an ordinary opponent that hits the ball
// backwards, onto its own half.
class BlankSlateOpponent : public Opponent {
 public:
  std::string Boast() const override;
  void Move(Scene3Model& model) const override;
  ofVec2f HitDirection() const override;
};
