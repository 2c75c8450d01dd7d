#pragma once

#include <memory>
#include <string>

#include "dialogue/dialogue.h"
#include "scene/controller.h"
#include "scene/model.h"
#include "scene/scene.h"
#include "scenes/cards/card.h"

// A card of text on black between two parts of the game: the opening story
// and the three chapter titles. It types its text in its face, waits its pause and
// moves on by itself; its set-up triggers its music cue, the part that follows.
// It is its own controller, so the scene keys work on it as anywhere.
//
//   const Card chapter{Card::Face::kTrueType, "Part II: Practice", 2};
//   std::unique_ptr<Scene> card = Interlude1::Create(app, position, chapter, "scene2");
class Interlude1 : public Scene, public Controller {
 public:
  static std::unique_ptr<Scene> Create(SceneHost& app, ofVec3f position, const Card& card,
                                       const std::string& cue);

  Interlude1(SceneHost& app, ofVec3f position, const Card& card, const std::string& cue);
  ~Interlude1() override;

  void Draw() override;
  void Setup() override;
  void Update() override;
  // The position it was given: the player's place passes through the card.
  ofVec3f GetPlayerPosition() override;
  Model& model() override;
  // The keys the application hands on, as a controller records them.
  void keyPressed(ofKeyEventArgs& args) override;
  void keyReleased(ofKeyEventArgs& args) override;

 private:
  // Only so that model() has something to return; never stepped or drawn.
  Model own_model;
  ofVec3f player_position;
  Card card;
  std::string cue;
  std::unique_ptr<Dialogue> dialogue;
  bool finished = false;
  // What the card starts, it starts once, even while (as the opponents' loops) it is
  // still too quiet to count as playing.
  bool started = false;
};
