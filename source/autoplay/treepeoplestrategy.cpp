/*
 * Steers to the rally target while the ball is incoming, and otherwise holds the last spot chosen.
 */
#include "autoplay/treepeoplestrategy.h"

#include "scene/rallystate.h"
#include "scene/scene.h"

namespace {
// On the player's half or on its way there.
bool Incoming(const RallyState& rally) {
  return rally.HasBall() && (rally.BallPosition().x < 0 || rally.BallVelocity().x < 0);
}
}  // namespace

bool TreePeopleStrategy::Plays(unsigned slot, const Scene& scene) const {
  return slot == kSlot && scene.GetRallyState() != nullptr;
}

void TreePeopleStrategy::Start() {
  RallyStrategy::Start();
  has_spot = false;
}

void TreePeopleStrategy::Play(const Scene& scene, AutoplayKeys& keys) {
  const RallyState* rally = scene.GetRallyState();
  if (rally == nullptr)
    return;
  // Start clears has_spot, so the first frame picks a spot even with no ball incoming, and none
  // from an earlier run is steered to.
  if (Incoming(*rally) || !has_spot) {
    waiting_x = TargetX(*rally);
    has_spot = true;
  }
  SteerTo(waiting_x, *rally, keys);
}
