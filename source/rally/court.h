#pragma once
#include <box2d/box2d.h>

#include "rally/worldscale.h"

// The static bodies of a tennis court seen from the side: the wall chain, the
// floor (with a ceiling slab in the closed court) and the net. The first match
// plays in a closed box; the other matches in an open court whose walls reach
// up to `ceiling_height`. Sizes are in metres, built at the world's scale.
//
//   b2Body* border = Court::CreateBorder(world, Court::Kind::Open);
//   b2Body* floor = Court::CreateCourt(world, Court::Kind::Open);
//   b2Body* net = Court::CreateNet(world, Court::Kind::Open);
class Court {
 public:
  enum class Kind { Closed, Open };

  // Left wall, top and right wall as one open chain standing on the floor. A wall
  // too short to build (of no length, or not a number, as extreme settings can make
  // it) is refused: its parameter goes back to the last length a border was built
  // with, and one line on standard error says so.
  static b2Body* CreateBorder(b2World& world, Kind kind, WorldScale scale = WorldScale());
  // The floor filling y from 0 to `court_thickness`; the closed court adds the
  // ceiling slab, the floor mirrored about half the court height.
  static b2Body* CreateCourt(b2World& world, Kind kind, WorldScale scale = WorldScale());
  // The net edge on the floor, and in the closed court its mirror hanging from the ceiling.
  static b2Body* CreateNet(b2World& world, Kind kind, WorldScale scale = WorldScale());
};
