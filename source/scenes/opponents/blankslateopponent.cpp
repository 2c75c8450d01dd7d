#include "scenes/opponents/blankslateopponent.h"

#include "parameters/constants.h"

std::string BlankSlateOpponent::Boast() const { return "I'm a blank slate,\nI will surely win this match!"; }

std::vector<float> BlankSlateOpponent::MusicShares() const { return {0.5f, 0, 0.5f, 1.0f, 0, 0.6f, 0, 0}; }

void BlankSlateOpponent::Move(Scene3Model& model) const { ChaseOrWander(model); }

ofVec2f BlankSlateOpponent::HitDirection() const { return -ofVec2f(racket2_low_hit_direction); }
