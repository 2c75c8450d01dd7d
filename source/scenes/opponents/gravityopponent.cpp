#include "scenes/opponents/gravityopponent.h"

#include "parameters/constants.h"
#include "scenes/opponents/scene3model.h"

std::string GravityOpponent::Boast() const {
  return "I don't believe in gravity, \nI will surely win this match!";
}

// ofNoise is never negative: the racket only ever rises.
void GravityOpponent::Move(Scene3Model& model) const {
  model.racket2_target.y += ofNoise(-ofGetElapsedTimef()) * racket_speed / 10;
  ChaseOrWander(model);
}
