#pragma once

#include "app/scenetable.h"
#include "autoplay/rallystrategy.h"

// Plays the tree people (slot 8) as a player would: every serve follows the
// same path, so it meets the served ball where it comes down and, while the
// lob flies to the trees, keeps the racket on that spot for the next serve.
// Once the story is told the racket no longer hits; it just waits.
class TreePeopleStrategy : public RallyStrategy {
 public:
  static constexpr unsigned kSlot = SlotIndex(Slot::kTreePeople);

  bool Plays(unsigned slot, const Scene& scene) const override;
  void Start() override;
  void Play(const Scene& scene, AutoplayKeys& keys) override;

 private:
  float waiting_x = 0;
  bool has_spot = false;
};
