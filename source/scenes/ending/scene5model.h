#pragma once
#include "scene/model.h"
#include "dialogue/dialogue.h"

// The ending holds nothing but its text.
class Scene5Model : public Model {
 public:
  Dialogue dialogue;
};
