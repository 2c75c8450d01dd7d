#pragma once
#include "dialogue/dialogue.h"
#include "scene/model.h"

// The ending holds nothing but its text.
class Scene5Model : public Model {
 public:
  Dialogue dialogue;
};
