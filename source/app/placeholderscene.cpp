/*
 * Stands in for a slot's scene by drawing its number and name as enlarged bitmap text. Set-up
 * starts the slot's music, and the position given at construction is handed back unchanged, so the
 * next scene starts where the last left the player. Key and mouse events arrive through the
 * Controller base between construction and destruction.
 */
#include "app/placeholderscene.h"

#include <string>

#include "app/veltrane.h"
#include "parameters/constants.h"
#include "sound/music.h"

namespace {

// The music transition each slot's own scene triggers in its set-up; empty for
// the slots that trigger none.
const char* SlotMusic(unsigned slot) {
  static const char* const kNames[Veltrane::kSlotCount] = {
      "introduction", "scene1", "", "scene3", "", "scene2", "", "scene4", "", "scene5"};
  // A slot past the table gets the empty name, which Setup treats as no transition.
  return slot < Veltrane::kSlotCount ? kNames[slot] : "";
}

// Bitmap text enlarged, so the card reads from across the room.
void DrawLine(const std::string& text, float y, float scale, int grey) {
  ofPushMatrix();
  // Translating before scaling keeps 100 and y in unscaled units; only the glyphs grow.
  ofTranslate(100, y);
  ofScale(scale, scale);
  ofSetColor(grey);
  ofDrawBitmapString(text, 0, 0);
  ofPopMatrix();
}

}  // namespace

Scene* PlaceholderScene::Create(Veltrane& app, ofVec3f position, unsigned slot) {
  return new PlaceholderScene(app, position, slot);
}

PlaceholderScene::PlaceholderScene(Veltrane& app, ofVec3f position, unsigned slot)
    : Controller(app), player_position(position), slot(slot) {
  // With two bases, the cast picks the Controller part as the listener; the destructor must pass
  // the same pointer to unregister it.
  ofRegisterKeyEvents(static_cast<Controller*>(this));
  ofRegisterMouseEvents(static_cast<Controller*>(this));
}

PlaceholderScene::~PlaceholderScene() {
  ofUnregisterKeyEvents(static_cast<Controller*>(this));
  ofUnregisterMouseEvents(static_cast<Controller*>(this));
}

void PlaceholderScene::Setup() {
  ofSetFrameRate(static_cast<int>(static_cast<float>(frame_rate)));
  ofSetVerticalSync(true);
  ofEnableAlphaBlending();
  ofEnableSmoothing();
  const std::string music = SlotMusic(slot);
  if (!music.empty()) app.GetMusic().TriggerTransition(music);
}

void PlaceholderScene::Update() { Controller::Update(); }

void PlaceholderScene::Draw() {
  ofBackground(0);
  DrawLine(std::to_string(slot) + "  " + Veltrane::SlotName(slot), 100, 4, 255);
  DrawLine("not built yet: press ] to go on", 170, 2, 160);
}

ofVec3f PlaceholderScene::GetPlayerPosition() { return player_position; }

Model& PlaceholderScene::model() { return own_model; }

unsigned PlaceholderScene::GetSlot() const { return slot; }
