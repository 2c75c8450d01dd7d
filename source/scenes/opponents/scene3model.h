#pragma once
#include <box2d/box2d.h>

#include <deque>
#include <vector>

#include "dialogue/fontdialogue.h"
#include "kit/of.h"
#include "rally/courtworld.h"
#include "scene/model.h"

// The ten opponents match: an open court under world gravity, the figure-eight
// obstacle, the decoy balls, both rackets, the score, the card flap, the
// particles and the trail, and the script that runs the match.
class Scene3Model : public Model, public CourtWorld {
 public:
  struct Particle {
    ofVec2f position;  // world units
    ofVec2f velocity;  // units per second
    float angle;       // radians
    float spin;        // radians per second
    float life;        // from 1 down; gone at 0
  };
  struct Trail {
    ofVec3f position;
    const char* label;  // null for a plain sample, "Bounce" or "Volley"
  };

  // The player's racket starts where the previous scene left it.
  explicit Scene3Model(ofVec3f player_position);

  b2Body* eight = nullptr;
  std::vector<b2Body*> extra_balls;
  ofVec2f racket1_position;
  ofVec2f racket2_position;
  ofVec2f racket1_target;
  ofVec2f racket2_target;
  int points = 0;
  int bounces = 0;
  // Degrees; 180 is the card at rest.
  float flap_angle = 180;
  FontDialogue dialogue;
  bool serving = false;
  int opponent = 0;
  bool ball_live = false;
  bool slow_motion = false;
  int glass_hits = 0;
  float last_hit_time = 0;
  bool eight_crossed = false;
  std::deque<Trail> trail;
  float scholar_pace = 1.0f;
  std::vector<Particle> particles;
  int score_count = 0;
  float end_fade = 0;
};
