#pragma once

#include "autoplay/tapstrategy.h"

// The closing question: after a few seconds of reading, y to play again or n
// to quit.
class EndingStrategy : public TapStrategy {
 public:
  explicit EndingStrategy(bool play_again);
  bool Plays(unsigned slot, const Scene& scene) const override;
};
