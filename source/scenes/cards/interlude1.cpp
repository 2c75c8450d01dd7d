#include "scenes/cards/interlude1.h"

#include "dialogue/fontdialogue.h"
#include "scene/scenehost.h"
#include "sound/music.h"

namespace {

const char* const kSpot = "spot";

}  // namespace

std::unique_ptr<Scene> Interlude1::Create(SceneHost& app, ofVec3f position, const Card& card,
                                          const std::string& cue) {
  return std::make_unique<Interlude1>(app, position, card, cue);
}

Interlude1::Interlude1(SceneHost& app, ofVec3f position, const Card& card, const std::string& cue)
    : Controller(app),
      player_position(position),
      card(card),
      cue(cue),
      dialogue(card.face == Card::Face::kBitmap ? std::make_unique<Dialogue>()
                                                : std::make_unique<FontDialogue>()) {
  ofRegisterMouseEvents(static_cast<Controller*>(this));
}

Interlude1::~Interlude1() {
  dialogue.reset();
  ofUnregisterMouseEvents(static_cast<Controller*>(this));
}

void Interlude1::Setup() {
  const auto finish = [this] { finished = true; };
  if (card.face == Card::Face::kBitmap) {
    dialogue->Position(kSpot, ofVec3f(100, 100, 0))
        .Foreground(ofColor(255))
        .Background(ofColor(0, 0, 0, 0))
        .Speed(20)
        .Message(card.text, kSpot)
        .Pause(card.pause)
        .Then(finish);
  } else {
    dialogue->Position(kSpot, ofVec3f(100, 100, 0))
        .FontSize(32)
        .Speed(5)
        .Foreground(ofColor(255))
        .Message(card.text, kSpot)
        .Pause(card.pause)
        .Then(finish);
  }
  app.GetMusic().TriggerTransition(cue);
}

void Interlude1::Update() {
  if (finished) {
    app.NextScene();
    return;
  }
  dialogue->Update();
  // The hand-over that this card's own cue causes stops every effect, so what it starts
  // starts once that has run (on a later lap the loop set is registered long before).
  if (card.starts != nullptr && !started && !app.GetMusic().IsHandOverDue())
    started = card.starts(app.GetMusic());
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

void Interlude1::keyPressed(ofKeyEventArgs& args) {
  Controller::keyPressed(args);
}

void Interlude1::keyReleased(ofKeyEventArgs& args) {
  Controller::keyReleased(args);
}
