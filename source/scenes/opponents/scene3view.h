#pragma once
#include "kit/of.h"
#include "scene/view.h"
#include "scenes/opponents/carddeck.h"

class Scene3Model;

// Draws the ten opponents match: the current opponent's card behind the court
// (changing like a split-flap display at every point), the white court and
// net, the rackets and the opponent's figure, particles, the ball with its
// trail or its mirror image, the script, and the fade to white at the end.
//
//   Scene3View view;      // starts loading the cards "0.png" .. "9.png"
//   view.Setup();
//   view.Draw(model);     // every frame
class Scene3View : public View {
 public:
  Scene3View();

  void Setup() override;
  void Draw(Model& model) override;

  // (0.5 - light . normal / 2) squared: how lit a face is, never quite dark.
  static float HalfLambert(ofVec3f light, ofVec3f normal);

 private:
  void DrawBackdrop(const Scene3Model& model);
  // Rows [first, last) of a card's half (counted from its top) as they lie when the whole half
  // hangs down from height top across the court.
  static void DrawRows(const ofImage& half, float top, int first, int last);
  void DrawFlap(const Scene3Model& model);
  void DrawCourt();
  void DrawNet();
  void DrawRacket(ofVec2f position, bool dark);
  void DrawOpponent(const Scene3Model& model);
  void DrawParticles(Scene3Model& model);
  void DrawBall(Scene3Model& model, ofVec2f position, float angle, bool inverted);
  void DrawTrail(const Scene3Model& model);
  void DrawLabel(const char* label, ofVec3f world_point);
  // Card k's upper (lower) half for k up to 10: after the last point the
  // backdrop stays on card 9.
  const ofImage& TopHalf(int k);
  const ofImage& BottomHalf(int k);

  CardDeck cards;
};
