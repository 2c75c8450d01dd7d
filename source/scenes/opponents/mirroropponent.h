#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 9, "I'm you": a black disc that mirrors the player's racket at the
// net, with the ball's mirror image beside the ball. Twice the point only
// scores and the ball is served again, without a new boast and without
// sending the racket back; the third time ends the match.
class MirrorOpponent : public Opponent {
 public:
  std::string Boast() const override;
  void QueueTurn(Dialogue& script, const Turn& turn) const override;
  void Start(Scene3Model& model) const override;
  void Move(Scene3Model& model) const override;
  void OnPointBounce(Scene3Model& model) const override;
  bool ReturnsToFarEndAtServe(const Scene3Model& model) const override;

  // Scores before the point.
  static constexpr int kScores = 2;
};
