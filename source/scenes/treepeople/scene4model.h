#pragma once
#include <box2d/box2d.h>

#include <array>
#include <deque>
#include <vector>

#include "dialogue/dialogue.h"
#include "kit/of.h"
#include "rally/courtworld.h"
#include "scene/model.h"

// The tree people: an open court with the player alone on the left half,
// five tree people on the right half who serve only as aiming targets, the
// story told one line per landing, the pictures rising as the story reaches
// each tree person, the particles they shed and the ball's trail.
class Scene4Model : public Model, public CourtWorld {
 public:
  static constexpr int kTreePeople = 5;
  static constexpr float kFullyGrown = 1439.0f / 1440;

  struct Particle {
    ofVec2f position;  // world units
    ofVec2f velocity;  // per second
    float angle;       // radians
    float spin;        // radians per second
    float life;        // 1 down to 0
  };

  // The player's racket starts where the previous scene left it.
  explicit Scene4Model(ofVec3f position);

  // Index 0 stands nearest the net.
  std::array<b2Body*, kTreePeople> tree_people{};
  ofVec2f racket_position;
  ofVec2f racket_target;
  // Landings on the right half so far: picks the next tree person, line and voice.
  int story_index = 0;
  // Slows physics, racket, particles and trail wobble once the story has begun.
  float time_scale = 1;
  // A landing happened in the last physics step; the ball goes next frame.
  bool collided = false;
  // Landings whose line the script has not reached yet: each releases the
  // next "collide" barrier once the script waits there.
  int untold_landings = 0;
  // Recent ball centres, oldest first, and one wobble offset per point.
  std::deque<ofVec3f> trail_positions;
  std::deque<ofVec3f> trail_wobble;
  Dialogue dialogue;
  bool finished = false;
  std::array<bool, kTreePeople> struck{};
  // How far each picture has risen, 0 to 1.
  std::array<float, kTreePeople> growth{};
  // Whether picture i has risen all the way: it stands still from then on.
  bool FullyGrown(int i) const { return growth[i] > kFullyGrown; }
  std::vector<Particle> particles;
};
