/*
 * Starts the Box2D world with gravity converted to its units.
 */
#include "rally/courtworld.h"

CourtWorld::CourtWorld(b2Vec2 gravity, WorldScale scale)
    : scale(scale), world(scale.ToWorld(gravity)) {}
