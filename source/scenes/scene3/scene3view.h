#pragma once
#include <array>

#include "app/view.h"
#include "kit/of.h"

class Scene3Model;

// Draws the ten opponents match: the current opponent's card behind the court
// (changing like a split-flap display at every point), the white court and
// net, the rackets and the opponent's figure, particles, the ball with its
// trail or its mirror image, the script, and the fade to white at the end.
//
//   Scene3View view;
//   view.Setup();         // loads the cards "0.png" .. "9.png"
//   view.Draw(model);     // every frame
class Scene3View : public View {
 public:
  static constexpr int kCardWidth = 1024;
  static constexpr int kCardHeight = 640;

  void Setup() override;
  void Draw(Model& model) override;

  // (0.5 - light . normal / 2) squared: how lit a face is, never quite dark.
  static float HalfLambert(ofVec3f light, ofVec3f normal);

 private:
  void DrawBackdrop(const Scene3Model& model);
  void DrawFlap(const Scene3Model& model);
  void DrawCourt();
  void DrawNet();
  void DrawRacket(ofVec2f position, bool dark);
  void DrawOpponent(const Scene3Model& model);
  void DrawParticles(Scene3Model& model);
  void DrawBall(Scene3Model& model, ofVec2f position, float angle, bool inverted);
  void DrawTrail(const Scene3Model& model);
  void DrawLabel(const char* label, ofVec3f world_point);

  // Slot k holds card k's upper (lower) half; slot 10 repeats card 9, shown
  // after the last point.
  std::array<ofImage, 11> top_halves;
  std::array<ofImage, 11> bottom_halves;
};
