#pragma once
#include <box2d/box2d.h>

#include <list>

#include "parameters/constants.h"
#include "scene/model.h"

// The opening picture's falling squares: a world with the scene's own gravity
// and nothing else in it (no floor, no walls), and the squares, oldest first.
// Deriving from the parameter struct lets the scene read its values as
// IntroductionModel::gravity and the like.
class IntroductionModel : public Model, public IntroductionModelParameters {
 public:
  // Reads IntroductionModel::gravity_vector once; later changes leave this world alone.
  IntroductionModel();

  b2World world;
  std::list<b2Body*> boxes;
  // ofGetElapsedTimef() when the latest square was made.
  float last_box_time = 0;
};
