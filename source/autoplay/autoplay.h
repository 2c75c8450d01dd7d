#pragma once

#include <memory>
#include <vector>

#include "autoplay/autoplaykeys.h"
#include "autoplay/autoplaystrategy.h"
#include "kit/of.h"

class SceneWatch;

// The bot. It sits beside the game, not in it: on every frame's update event
// (before the application's update) it looks at the current slot and scene,
// lets the strategy for that scene decide, and injects keys through the
// kit's event queue like a player's. Scenes never know who plays. While the
// game is paused the bot waits. It shuts out the real pointer's motion,
// which would otherwise leak into the runs it plays.
//
//   Autoplay bot(game, true);  // answers y at the end; goes before the game does
class Autoplay {
 public:
  // play_again: y at the ending, else n (the game then quits).
  Autoplay(const SceneWatch& app, bool play_again);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  void update(ofEventArgs& args);

 private:
  AutoplayStrategy* Choose(unsigned slot, const Scene& scene) const;

  const SceneWatch& app;
  AutoplayKeys keys;
  std::vector<std::unique_ptr<AutoplayStrategy>> strategies;
  AutoplayStrategy* playing = nullptr;
  unsigned long long scene_seen = 0;
};
