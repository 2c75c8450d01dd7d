#pragma once

class AutoplayKeys;
class Scene;

// How the bot plays one kind of scene. Each frame the bot asks its strategies
// in turn whether they play the current scene; the first that does is
// started once per scene and then played every frame until the scene changes.
class AutoplayStrategy {
 public:
  virtual ~AutoplayStrategy() = default;
  virtual bool Plays(unsigned slot, const Scene& scene) const = 0;
  // A new scene (or a restarted one) came on.
  virtual void Start() = 0;
  // Once per frame while the scene is playing (never during a page turn).
  virtual void Play(const Scene& scene, AutoplayKeys& keys) = 0;
};
