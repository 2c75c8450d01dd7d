#include "scenes/cards/interlude1.h"

#include "dialogue/fontdialogue.h"
#include "scene/scenehost.h"
#include "sound/music.h"
#include "sound/soundtrack.h"

namespace {

const char* const kStoryScene = "scene1";
const char* const kFirstChapterScene = "scene3";
const char* const kSpot = "spot";

}  // namespace

std::unique_ptr<Scene> Interlude1::Create(SceneHost& app, ofVec3f position, const std::string& text,
                                          const std::string& next_scene, float pause) {
  return std::make_unique<Interlude1>(app, position, text, next_scene, pause);
}

const std::string& Interlude1::StoryText() {
  static const std::string text =
      "You have not held a racket in years, but your hand knows the grip.\n"
      "The park is quiet. Only the swifts fly above you.\n"
      "Across the net, someone waits for you.\n"
      "\n"
      "It is only a friendly game. Keep the ball in play.\n"
      "But the court feels thin already, as if it could turn.\n"
      "\n"
      "Hold on to your racket.\n"
      "\n"
      "Serve when you are ready.";
  return text;
}

Interlude1::Interlude1(SceneHost& app, ofVec3f position, const std::string& text,
                       const std::string& next_scene, float pause)
    : Controller(app),
      player_position(position),
      text(text),
      next_scene(next_scene),
      dialogue(next_scene == kStoryScene ? std::make_unique<Dialogue>()
                                         : std::make_unique<FontDialogue>()),
      pause(pause) {
  ofRegisterKeyEvents(static_cast<Controller*>(this));
  ofRegisterMouseEvents(static_cast<Controller*>(this));
}

Interlude1::~Interlude1() {
  dialogue.reset();
  ofUnregisterKeyEvents(static_cast<Controller*>(this));
  ofUnregisterMouseEvents(static_cast<Controller*>(this));
}

void Interlude1::Setup() {
  const auto finish = [this] { finished = true; };
  if (next_scene == kStoryScene) {
    dialogue->Position(kSpot, ofVec3f(100, 100, 0))
        .Foreground(ofColor(255))
        .Background(ofColor(0, 0, 0, 0))
        .Speed(20)
        .Message(text, kSpot)
        .Pause(pause)
        .Then(finish);
  } else {
    dialogue->Position(kSpot, ofVec3f(100, 100, 0))
        .FontSize(32)
        .Speed(5)
        .Foreground(ofColor(255))
        .Message(text, kSpot)
        .Pause(pause)
        .Then(finish);
  }
  app.GetMusic().TriggerTransition(next_scene);
}

void Interlude1::Update() {
  if (finished) {
    app.NextScene();
    return;
  }
  dialogue->Update();
  // The hand-over that this card's own trigger causes stops every effect, so the loops
  // start once it has run (on a later lap the loop set is registered long before).
  if (next_scene == kFirstChapterScene && !loops_started && !app.GetMusic().IsHandOverDue()) {
    loops_started = Soundtrack::StartOpponentLoops(app.GetMusic());
  }
  Controller::Update();
}

void Interlude1::Draw() {
  // The text's soft edges and its see-through box blend, whatever the scene before left on.
  ofEnableAlphaBlending();
  ofBackground(0);
  ofSetColor(255);
  dialogue->Draw();
}

ofVec3f Interlude1::GetPlayerPosition() {
  return player_position;
}

Model& Interlude1::model() {
  return own_model;
}
