#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 0, "I don't believe in gravity": an ordinary opponent whose racket
// floats up a little every frame until a serve brings it back to the court.
class GravityOpponent : public Opponent {
 public:
  std::string Boast() const override;
  void Move(Scene3Model& model) const override;
};
