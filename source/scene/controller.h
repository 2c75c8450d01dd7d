#pragma once

#include <map>

#include "kit/of.h"

class Model;
class SceneHost;

// Per-frame rules and input of a scene. Records held keys and mouse buttons,
// offers pressed-this-frame tests and handles the scene keys every scene
// shares. The owning scene hands it the keys the application hands on and registers it
// for mouse events.
//
//   void MyController::Update() {
//     if (KeyPressedThisFrame(OF_KEY_DEL)) RemoveBall();
//     Controller::Update();  // always last
//   }
class Controller {
 public:
  explicit Controller(SceneHost& app);
  virtual ~Controller();

  // True when a button (key) is held now and was not at the end of the
  // previous Update.
  virtual bool AnyButtonPressed();
  virtual bool AnyKeyPressed();
  virtual void Setup() = 0;
  // The scene keys: backquote toggles the settings panels, then "r" restarts,
  // "[" goes back and "]" goes on (at most one of the three per frame); last
  // the key and button state is kept for the next frame's tests. A scene
  // change ends the scene, so a concrete controller calls this last and
  // touches nothing after it.
  virtual void Update();
  // Record the key: the application keeps its own, so these are the scene's.
  virtual void keyPressed(ofKeyEventArgs& args);
  virtual void keyReleased(ofKeyEventArgs& args);
  virtual void mouseDragged(ofMouseEventArgs& args);
  // Stores the pointer in world units in model().mouse_position.
  virtual void mouseMoved(ofMouseEventArgs& args);
  virtual void mousePressed(ofMouseEventArgs& args);
  virtual void mouseReleased(ofMouseEventArgs& args);
  virtual Model& model() = 0;

  static constexpr int kSettingsKey = '`';
  static constexpr int kRestartKey = 'r';
  static constexpr int kPreviousKey = '[';
  static constexpr int kNextKey = ']';

 protected:
  bool KeyHeld(int key) const;
  // Held now and not held at the end of the previous Update.
  bool KeyPressedThisFrame(int key) const;

  SceneHost& app;
  std::map<int, bool> buttons;
  std::map<int, bool> keys;
  std::map<int, bool> previous_buttons;
  std::map<int, bool> previous_keys;
};
