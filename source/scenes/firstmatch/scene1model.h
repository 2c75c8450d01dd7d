#pragma once
#include <box2d/box2d.h>

#include "dialogue/dialogue.h"
#include "kit/of.h"
#include "rally/courtworld.h"
#include "scene/model.h"

// The first match: a closed court without world gravity (the controller pulls
// the ball itself, so that gravity can turn round on one half), two rackets,
// the script, and the progress of the court's turn and the title.
class Scene1Model : public Model, public CourtWorld {
 public:
  Scene1Model();

  ofVec2f racket1_position;
  ofVec2f racket2_position;
  ofVec2f racket1_target;
  ofVec2f racket2_target;
  ofVec2f racket2_velocity;
  Dialogue dialogue;

  float serve_time = 0;
  float flip_progress = 0;
  float title_progress = 0;
  float ceiling_fade = 0;
  bool waiting_for_serve = true;
  bool split_gravity = false;
  bool flipped = false;
  bool ball_below = false;
  bool retrieved = false;
  bool rotating = false;
  bool ceiling_fading = false;
};
