#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 8, "I'm the score itself": a figure eight that appears once the
// ball is in play. Its serve is dead and runs down the obstacle of the same
// shape; the figure jumps to wherever the ball touches down (once it has
// landed on the player's half, only to touchdowns there), both rackets connect
// on every frame in reach, and after its own hit one bounce on its half is
// enough to lose.
class ScoreOpponent : public Opponent {
 public:
  std::string Boast() const override;
  void QueueTurn(Dialogue& script, const Turn& turn) const override;
  void Start(Scene3Model& model) const override;
  void Move(Scene3Model& model) const override;
  float HitChance() const override { return 1.0f; }
  void OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds& sounds) const override;
  void OnCourtContact(Scene3Model& model, OpponentSounds& sounds) const override;
  void OnServe(Scene3Model& model) const override;

  static constexpr int kSparks = 13;
};
