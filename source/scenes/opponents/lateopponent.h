#pragma once
#include "scenes/opponents/opponent.h"

// Opponent 5, the late one: it misses its own turn. With five points on the
// board nobody moves or hits, the served ball is live at once and eight
// bounces on the empty half win the point. Only then does it glide in from the
// far end, saying so.
class LateOpponent : public Opponent {
 public:
  std::string Boast() const override;
  void QueueTurn(Dialogue& script, const Turn& turn) const override;
  bool BallLiveAtStart() const override { return true; }
  int PointThreshold() const override { return 8; }
  void Move(Scene3Model& model) const override;

 protected:
  void AfterPoint(Scene3Model& model) const override;
};
