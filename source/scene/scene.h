#pragma once

#include <functional>
#include <memory>

#include "kit/of.h"

class RallyState;
class SceneHost;

// One entry of the game's scene list. The application drives every scene in
// the same order: construction, Setup, one Update, DrawImage, then (after the
// page turn) Update and Draw once per frame, and on the way out
// GetPlayerPosition, DrawImage and the destructor.
class Scene {
 public:
  virtual ~Scene();
  // Draws the whole window for the current state.
  virtual void Draw() = 0;
  // What Draw renders, as a picture of window_width x window_height; never
  // updates the scene, so it can be called at any time.
  virtual ofImage DrawImage();
  virtual void Setup() = 0;
  virtual void Update() = 0;
  // Where the player's racket is (world units, z = 0), handed to the next scene.
  virtual ofVec3f GetPlayerPosition() = 0;
  // The rally an onlooker (the autoplay bot) may watch; null when the scene
  // has no rally.
  virtual const RallyState* GetRallyState() const;
  // Every key but the application's own, which the application hands on as it hears it;
  // by default the scene has no use for keys.
  virtual void keyPressed(ofKeyEventArgs& args);
  virtual void keyReleased(ofKeyEventArgs& args);

 private:
  ofFbo frame_buffer;
};

// Makes the scene of one slot, given what it may ask of the application and where the
// player's racket was.
using SceneFactory = std::function<std::unique_ptr<Scene>(SceneHost& host, ofVec3f position)>;
