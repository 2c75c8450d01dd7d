#pragma once
#include "kit/of.h"
#include "scene/workerpicture.h"

class Model;

// Draws the opening picture at its own size in the window's corner and the
// squares over it as white outlines in world units. It offers a view's two
// operations without being one.
class IntroductionView {
 public:
  // Starts decoding the picture on a worker thread, while the scene sets up.
  IntroductionView();
  virtual ~IntroductionView();
  virtual void Setup() const;
  // The model must be the scene's IntroductionModel.
  virtual void Draw(Model& model);

  void DrawBox(ofVec2f position, float angle);

 private:
  WorkerPicture picture;
};
