#pragma once

#include "app/tapstrategy.h"

// A card of a slot not built yet: look at it briefly, then "]".
class PlaceholderStrategy : public TapStrategy {
 public:
  PlaceholderStrategy();
  bool Plays(unsigned slot, const Scene& scene) const override;
};
