/*
 * Picks out placeholder cards by their runtime type, whatever the slot, for the inherited tapping.
 */
#include "app/placeholderstrategy.h"

#include "app/controller.h"
#include "app/placeholderscene.h"

PlaceholderStrategy::PlaceholderStrategy() : TapStrategy(Controller::kNextKey, 30) {}

bool PlaceholderStrategy::Plays(unsigned, const Scene& scene) const {
  return dynamic_cast<const PlaceholderScene*>(&scene) != nullptr;
}
