#pragma once
#include <string>

#include "kit/of.h"
#include "scene/view.h"

class Scene2Model;

// Draws the practice: the gym picture darkening as balls gather on the far
// half, the speakers' lines, and the court tilting like a balance toward the
// half that holds more resting balls, with the red counter, the racket and
// every ball on it.
class Scene2View : public View {
 public:
  // Loads the picture and the counter's font.
  Scene2View();

  void Setup() override;
  void Draw(Model& model) override;

  // "  12/1200": the resting count right-aligned in four places, a slash and the goal.
  static std::string CounterText(float count, float goal);
  // How far the picture has gone toward black, 0 (white) to 1.
  static float Darkness(const Scene2Model& model);
  // Degrees the court turns, positive when the left half holds more resting balls.
  static float Tilt(const Scene2Model& model);

 private:
  void DrawCourt();
  void DrawNet();
  void DrawRacket(ofVec2f position);
  void DrawBall(Scene2Model& model, ofVec2f position, float radius, float angle);

  ofImage background_image;
  ofTrueTypeFont font;
};
