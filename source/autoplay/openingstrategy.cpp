#include "autoplay/openingstrategy.h"

OpeningStrategy::OpeningStrategy() : TapStrategy(' ', 60) {}

bool OpeningStrategy::Plays(unsigned slot, const Scene&) const { return slot == 0; }
