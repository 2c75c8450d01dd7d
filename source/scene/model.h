#pragma once

#include "kit/of.h"

// The state of a scene; the base keeps only where the mouse points.
class Model {
 public:
  Model();
  virtual ~Model();

  // World units; the top centre of the court until the mouse first moves.
  ofVec2f mouse_position;
};
