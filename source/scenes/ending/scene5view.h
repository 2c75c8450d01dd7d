#pragma once
#include "scene/view.h"

// Draws the ending: the closing text on black.
class Scene5View : public View {
 public:
  void Setup() override;
  void Draw(Model& model) override;
};
