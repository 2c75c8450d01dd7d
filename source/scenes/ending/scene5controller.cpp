/*
 * Types out the closing text and waits for an answer. Setup triggers the music cue and queues the
 * text in the model's dialogue; Update advances it and tests the two answer keys before the shared
 * scene keys.
 */
#include "scenes/ending/scene5controller.h"

#include "scene/scenehost.h"
#include "scenes/ending/scene5model.h"
#include "sound/music.h"

namespace {
const char* const kSpot = "spot";
}  // namespace

Scene5Controller::Scene5Controller(SceneHost& app, Scene5Model& model)
    : Controller(app), scene_model(model) {}

Model& Scene5Controller::model() {
  return scene_model;
}

const std::string& Scene5Controller::ClosingText() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::string text =
      "The sun sinks behind the park's trees. The court is only grass again.\n"
      "You lay your racket down. Your hand still remembers the grip.\n"
      "The ball rolls to the net and stops, as if it were waiting.\n"
      "Beyond the court, the tree people stand very still.\n"
      "\n"
      "Perhaps none of it was ever real: not the turning court, not the ten, not the tree people.\n"
      "But your arm is tired the way it used to be, and you smile.\n"
      "On the way home, your phone buzzes.\n"
      "\n"
      "A text message from a number you don't know:\n"
      "\"Hey, it's been a while. Want to play tennis?\"\n"
      "\n"
      "Y/N";
  return text;
}

void Scene5Controller::Setup() {
  app.GetMusic().TriggerTransition(kCue);
  scene_model.dialogue.Position(kSpot, ofVec3f(100, 100, 0))
      .Foreground(ofColor::white)
      .Background(ofColor(0, 0, 0, 0))
      .Speed(20)
      .Message(ClosingText(), kSpot);
}

void Scene5Controller::Update() {
  scene_model.dialogue.Update();
  // The answers are tested before Controller::Update, which stores the key state and would make a
  // new press look old. Returning at once also keeps it from asking for a second scene change.
  if (KeyPressedThisFrame(kPlayAgainKey)) {
    app.NextScene();
    return;
  }
  if (KeyPressedThisFrame(kQuitKey)) {
    // The frame loop ends after this frame and tears the game down in order,
    // scenes before sounds before the window.
    ofExit(0);
    return;
  }
  Controller::Update();
}
