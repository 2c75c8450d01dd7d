#pragma once

#include "autoplay/rallystrategy.h"

// Plays the practice (slot 6) as a player would: of all the balls it can see
// on its own half, resting within reach or coming down, it goes where the
// most of them are within a racket's reach, not too far away, and stays
// there while they are knocked over the net. The racket's fixed hit sends
// every ball it takes to the far half.
class PracticeStrategy : public RallyStrategy {
 public:
  bool Plays(unsigned slot, const Scene& scene) const override;
  void Start() override;
  void Play(const Scene& scene, AutoplayKeys& keys) override;

  // Where on the left half the racket should stand to meet the most balls.
  float ChooseTarget(const RallyState& rally) const;

 private:
  float target = 0;
  bool has_target = false;
};
