#pragma once

#include "autoplay/tapstrategy.h"

// The opening picture: watch the squares fall for a second, then any key.
class OpeningStrategy : public TapStrategy {
 public:
  OpeningStrategy();
  bool Plays(unsigned slot, const Scene& scene) const override;
};
