#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 1, "I have time": its hits put the world into slow motion, the
// player's hits take it out again. The rackets keep their pace.
class TimeOpponent : public Opponent {
 public:
  std::string Boast() const override;
  void Move(Scene3Model& model) const override;
  void OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds& sounds) const override;
};
