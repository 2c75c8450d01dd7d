#include "scenes/opponents/timeopponent.h"

#include "scenes/opponents/scene3model.h"

std::string TimeOpponent::Boast() const {
  return "I have time, \nI will surely win this match!";
}

void TimeOpponent::Move(Scene3Model& model) const {
  ChaseOrWander(model);
}

// Nothing clears slow motion after the point: when its own return ends the
// point, the rest of the match stays slow.
void TimeOpponent::OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds&) const {
  model.slow_motion = opponent_racket;
}
