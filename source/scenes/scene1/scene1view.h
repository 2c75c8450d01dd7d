#pragma once
#include "app/view.h"
#include "kit/of.h"

class Scene1Model;

// Draws the first match: the background and the court turning together about
// the court centre, the growing title, and the speakers' lines.
class Scene1View : public View {
 public:
  void Setup() override;
  void Draw(Model& model) override;

  // Smooth step 3x^2 - 2x^3: eases the court's turn and the fades.
  static float H01(float x);

 private:
  void DrawCourt(Scene1Model& model);
  void DrawNet(Scene1Model& model);
  void DrawRacket(ofVec2f position);
  void DrawBall(ofVec2f position, float angle);
  // The world transform turned by the court's progress.
  void ApplyCourtTransform(const Scene1Model& model);

  ofImage background_image;
  ofImage title_image;
};
