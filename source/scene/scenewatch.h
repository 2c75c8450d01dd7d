#pragma once

class Scene;

// What an onlooker (the autoplay bot, a test) may see of the application that runs the
// scenes, and nothing it could change. The application (Veltrane) implements it beside
// SceneHost, so an onlooker knows nothing of the application either.
//
//   if (!watch.IsPaused() && !watch.IsTurningPage()) Look(*watch.GetScene());
class SceneWatch {
 public:
  // The slot of the current scene.
  virtual unsigned GetSceneIndex() const = 0;
  // Null before the first scene.
  virtual const Scene* GetScene() const = 0;
  // Scenes created so far; tells a restarted scene from the one before it.
  virtual unsigned long long GetScenesCreated() const = 0;
  virtual bool IsTurningPage() const = 0;
  // From the Esc that paused until the key of the Esc that plays on comes up.
  virtual bool IsPaused() const = 0;

 protected:
  ~SceneWatch() = default;
};
