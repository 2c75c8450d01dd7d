/*
 * Records which keys and mouse buttons are held as events arrive, and finds new presses by
 * comparing them with the copies made at the end of Update. Update also serves the keys for
 * settings and scene changes. Once it has made the copies, a press no longer counts as new, so
 * code that asks about one must run before that.
 */
#include "scene/controller.h"

#include "parameters/constants.h"
#include "scene/model.h"
#include "scene/scenehost.h"

namespace {

// Held now and not held (or never seen) at the end of the previous Update.
bool PressedIn(const std::map<int, bool>& now, const std::map<int, bool>& before, int code) {
  auto held = now.find(code);
  if (held == now.end() || !held->second)
    return false;
  auto was = before.find(code);
  return was == before.end() || !was->second;
}

bool AnyPressedIn(const std::map<int, bool>& now, const std::map<int, bool>& before) {
  // A code enters the map with its first event, so scanning the current map misses no press.
  for (const auto& entry : now) {
    if (PressedIn(now, before, entry.first))
      return true;
  }
  return false;
}

}  // namespace

Controller::Controller(SceneHost& app) : app(app) {}

Controller::~Controller() = default;

bool Controller::AnyButtonPressed() {
  return AnyPressedIn(buttons, previous_buttons);
}

bool Controller::AnyKeyPressed() {
  return AnyPressedIn(keys, previous_keys);
}

void Controller::Update() {
  if (KeyPressedThisFrame(kSettingsKey))
    app.ToggleSettings();
  // Each scene change returns at once, so at most one happens per call and the copies below are
  // skipped. Toggling the settings lets the update go on.
  if (KeyPressedThisFrame(kRestartKey)) {
    app.RestartScene();
    return;
  }
  if (KeyPressedThisFrame(kPreviousKey)) {
    app.PreviousScene();
    return;
  }
  if (KeyPressedThisFrame(kNextKey)) {
    app.NextScene();
    return;
  }
  previous_buttons = buttons;
  previous_keys = keys;
}

void Controller::keyPressed(ofKeyEventArgs& args) {
  // A repeated event for a held key sets the same value again and makes no new press.
  keys[args.key] = true;
}

void Controller::keyReleased(ofKeyEventArgs& args) {
  keys[args.key] = false;
}

void Controller::mouseDragged(ofMouseEventArgs& args) {
  // Movement with a button down arrives as a drag, so it is passed on to keep the mouse position
  // current.
  mouseMoved(args);
}

void Controller::mouseMoved(ofMouseEventArgs& args) {
  // The inverse view matrix takes window coordinates back to those the scene is drawn in.
  ofVec3f world = ofVec3f(args.x, args.y, 0) * static_cast<ofMatrix4x4>(view_matrix_inverse);
  model().mouse_position = ofVec2f(world.x, world.y);
}

void Controller::mousePressed(ofMouseEventArgs& args) {
  buttons[args.button] = true;
}

void Controller::mouseReleased(ofMouseEventArgs& args) {
  buttons[args.button] = false;
}

bool Controller::KeyHeld(int key) const {
  auto held = keys.find(key);
  return held != keys.end() && held->second;
}

bool Controller::KeyPressedThisFrame(int key) const {
  return PressedIn(keys, previous_keys, key);
}
