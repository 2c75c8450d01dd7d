#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 2, "I have many racquets": every hit of its racket sends four
// decoy balls along with the ball. They bounce like balls but never count and
// make no sound; they leave the court when the next opponent comes.
class RacquetsOpponent : public Opponent {
 public:
  std::string Boast() const override;
  void Move(Scene3Model& model) const override;
  void OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds& sounds) const override;
  bool KeepsDecoys() const override { return true; }

  static constexpr int kDecoysPerHit = 4;
};
