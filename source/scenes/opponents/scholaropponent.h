#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 7, "I've spent my life studying this game": it stays just ahead
// of the ball like the glass pane, but its racket answers ever more slowly
// (after about thirty seconds it hardly moves). The ball leaves a trail that
// notes every bounce and every volley.
class ScholarOpponent : public Opponent {
 public:
  std::string Boast() const override;
  float SmoothFactor(const Scene3Model& model) const override;
  void Move(Scene3Model& model) const override;
  void OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds& sounds) const override;
  void OnCourtContact(Scene3Model& model, OpponentSounds& sounds) const override;
  bool KeepsTrail() const override { return true; }
  void EndFrame(Scene3Model& model) const override;

  // The pace lost per frame.
  static constexpr float kTiring = 1.0f / 1800;
};
