/*
 * Moves by the shared ChaseOrWander and reverses the low hit direction, turning (x, y) into (-x,
 * -y).
 */
#include "scenes/opponents/blankslateopponent.h"

#include "parameters/constants.h"

std::string BlankSlateOpponent::Boast() const {
  return "I'm a blank slate,\nI will surely win this match!";
}

void BlankSlateOpponent::Move(Scene3Model& model) const {
  ChaseOrWander(model);
}

ofVec2f BlankSlateOpponent::HitDirection() const {
  return -ofVec2f(racket2_low_hit_direction);
}
