#pragma once

#include "autoplay/autoplaystrategy.h"

// Waits a while on the scene, as a player would look at it, then taps one key,
// and again after every further wait should the scene still be there.
class TapStrategy : public AutoplayStrategy {
 public:
  TapStrategy(int key, int wait_frames);
  void Start() override;
  void Play(const Scene& scene, AutoplayKeys& keys) override;

 private:
  int key;
  int wait_frames;
  int frames_waited = 0;
};
