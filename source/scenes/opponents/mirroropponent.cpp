/*
 * Runs three rallies under one boast: the script waits for two "score" triggers and then a
 * "point", and OnPointBounce sends them in that order by counting in score_count. Move reflects
 * the player's target across the net at x = 0.
 */
#include "scenes/opponents/mirroropponent.h"

#include "dialogue/dialogue.h"
#include "scenes/opponents/scene3model.h"

std::string MirrorOpponent::Boast() const {
  return "I'm you, \nI will surely win this match!";
}

void MirrorOpponent::QueueTurn(Dialogue& script, const Turn& turn) const {
  script.Message(Boast(), "right")
      .Then(turn.start)
      .Barrier("score")
      .Then(turn.serve_again)
      .Barrier("score")
      .Then(turn.serve_again)
      .Barrier("point")
      .Clear();
}

void MirrorOpponent::Start(Scene3Model& model) const {
  model.eight->SetEnabled(false);
}

void MirrorOpponent::Move(Scene3Model& model) const {
  model.racket2_target.x = -model.racket1_target.x;
}

// The last point of the match: the card stays as it is.
void MirrorOpponent::OnPointBounce(Scene3Model& model) const {
  model.serving = false;
  // With kScores at 2, the first two calls take score_count from 0 to 1 to 2; the third finds 2
  // and gives the point.
  if (model.score_count >= kScores) {
    model.points += 1;
    model.dialogue.Trigger("point");
    return;
  }
  model.score_count += 1;
  model.dialogue.Trigger("score");
}

bool MirrorOpponent::ReturnsToFarEndAtServe(const Scene3Model& model) const {
  return model.score_count < 1;
}
