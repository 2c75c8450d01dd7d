#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 4, "I'm made of glass": a pane that stays just ahead of the ball
// on its half. Its third hit that comes more than 0.3 s after the previous hit
// of either racket breaks it into shards; from then on it neither moves nor
// hits nor shows.
class GlassOpponent : public Opponent {
 public:
  std::string Boast() const override;
  void Move(Scene3Model& model) const override;
  bool Hits(const Scene3Model& model) const override;
  void OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds& sounds) const override;

  static constexpr int kHitsToBreak = 3;
  static constexpr int kShards = 100;
};
