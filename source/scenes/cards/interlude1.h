#pragma once

#include <memory>
#include <string>

#include "dialogue/dialogue.h"
#include "scene/controller.h"
#include "scene/model.h"
#include "scene/scene.h"

// A card of text on black between two parts of the game: the opening story
// and the three chapter titles. It types its text, waits `pause` seconds and
// moves on by itself; its set-up starts the music of the part that follows.
// It is its own controller, so the scene keys work on it as anywhere.
//
//   SceneFactory chapter = [](SceneHost& app, ofVec3f position) {
//     return Interlude1::Create(app, position, "Part II: Practice", "scene2", 2);
//   };
class Interlude1 : public Scene, public Controller {
 public:
  // `next_scene` names the scene that follows, which is also the music
  // transition the card triggers. The story card ("scene1") types with the
  // bitmap face, the chapter cards with the TrueType one.
  static std::unique_ptr<Scene> Create(SceneHost& app, ofVec3f position, const std::string& text,
                                       const std::string& next_scene, float pause);
  // The passage of the story card.
  static const std::string& StoryText();

  Interlude1(SceneHost& app, ofVec3f position, const std::string& text,
             const std::string& next_scene, float pause);
  ~Interlude1() override;

  void Draw() override;
  void Setup() override;
  void Update() override;
  // The position it was given: the player's place passes through the card.
  ofVec3f GetPlayerPosition() override;
  Model& model() override;

 private:
  // Only so that model() has something to return; never stepped or drawn.
  Model own_model;
  ofVec3f player_position;
  std::string text;
  std::string next_scene;
  std::unique_ptr<Dialogue> dialogue;
  float pause;
  bool finished = false;
  // The "Part I" card starts the opponents' loops once, even while they are
  // still too quiet to count as playing.
  bool loops_started = false;
};
