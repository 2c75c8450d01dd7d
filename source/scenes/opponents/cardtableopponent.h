#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 3, "a whole different game": a card table standing under the
// serve. It never moves off that spot and never hits; the served ball is live
// at once, so its own second bounce wins the point. The first touch of the
// court after a racket hit (normally the serve's first bounce) shuffles the
// cards into the air.
class CardTableOpponent : public Opponent {
 public:
  std::string Boast() const override;
  bool BallLiveAtStart() const override { return true; }
  void Move(Scene3Model& model) const override;
  bool Hits(const Scene3Model& model) const override;
  void OnCourtContact(Scene3Model& model, OpponentSounds& sounds) const override;

  static constexpr int kCards = 13;
};
