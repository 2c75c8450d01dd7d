/*
 * Pins its target to the serve spot and refuses every hit. Its one action comes from court
 * contact, which throws the cards while the bounce count is still zero.
 */
#include "scenes/opponents/cardtableopponent.h"

#include "parameters/constants.h"
#include "scenes/opponents/opponentsounds.h"
#include "scenes/opponents/scene3model.h"

std::string CardTableOpponent::Boast() const {
  return "We're playing a whole different game,\nwe will surely win this match!";
}

void CardTableOpponent::Move(Scene3Model& model) const {
  model.racket2_target.x = ServeX();
}

bool CardTableOpponent::Hits(const Scene3Model&) const {
  return false;
}

void CardTableOpponent::OnCourtContact(Scene3Model& model, OpponentSounds& sounds) const {
  if (model.bounces != 0)
    return;
  sounds.PlayCardTable();
  for (int i = 0; i < kCards; ++i) {
    // Each card drifts its own way: up to 0.75 sideways and 0.25 up or down.
    const float vx = 0.75f * ofRandomf();
    const float vy = ofRandomf() / 4;
    Throw(model, ofVec2f(ServeX(), court_thickness + racket_radius), ofVec2f(vx, vy));
  }
}
