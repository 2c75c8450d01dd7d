#pragma once

class Music;

// What a scene may ask of the application that runs it: the scene changes, the settings
// panels and the music. The application (Veltrane) implements it, so scenes know nothing
// of the application above them.
//
//   void MyController::Update() {
//     if (won) app.NextScene();
//   }
class SceneHost {
 public:
  // Each request replaces the current scene after its Update has returned.
  virtual void NextScene() = 0;
  virtual void RestartScene() = 0;
  virtual void PreviousScene() = 0;
  virtual void ToggleSettings() = 0;
  virtual Music& GetMusic() = 0;

 protected:
  ~SceneHost() = default;
};
