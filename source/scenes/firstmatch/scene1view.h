#pragma once
#include <vector>

#include "kit/of.h"
#include "scene/view.h"
#include "scene/workerpicture.h"

class Scene1Model;

// Draws the first match: the background and the court turning together about
// the court centre, the growing title, and the speakers' lines.
class Scene1View : public View {
 public:
  // Starts decoding "scene1.png", then "TITLE ivel request.png", on a worker
  // thread, while the scene sets up; the first Draw waits for the background
  // if it must, and the title is only needed once it grows.
  Scene1View();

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

  // The background, then the title, on one worker: the first picture waits
  // for the background, and the two never compete for the processor.
  std::vector<WorkerPicture> pictures;
};
