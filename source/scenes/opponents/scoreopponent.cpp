/*
 * Moves the figure only when the ball touches the court, never in Move, and throws sparks where it
 * lands. One flag in the model remembers that the figure has been on the negative half.
 */
#include "scenes/opponents/scoreopponent.h"

#include "dialogue/dialogue.h"
#include "parameters/constants.h"
#include "scenes/opponents/scene3model.h"

std::string ScoreOpponent::Boast() const {
  return "I'm the score itself, \nI will surely win this match!";
}

// Its boast alone is written in white.
void ScoreOpponent::QueueTurn(Dialogue& script, const Turn& turn) const {
  script.Foreground(ofColor::white);
  Opponent::QueueTurn(script, turn);
  script.Foreground(ofColor::black);
}

void ScoreOpponent::Start(Scene3Model& model) const {
  model.eight->SetEnabled(true);
}

void ScoreOpponent::Move(Scene3Model&) const {}

void ScoreOpponent::OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds&) const {
  if (opponent_racket)
    model.bounces = 1;
}

void ScoreOpponent::OnCourtContact(Scene3Model& model, OpponentSounds&) const {
  const float ball_x = model.ball->GetPosition().x;
  // Decided before the flag changes, so the touchdown that sets it still moves the figure:
  // landings at 2, -3, 4 and -1 put it at 2, -3, -3 and -1.
  const bool follows = !model.eight_crossed || ball_x < 0;
  if (follows) {
    model.racket2_position.x = ball_x;
    // The target jumps too, leaving no gap for smoothing to close.
    model.racket2_target.x = ball_x;
  }
  if (!model.eight_crossed && model.racket2_position.x < 0)
    model.eight_crossed = true;
  if (!follows)
    return;
  for (int i = 0; i < kSparks; ++i) {
    const float vx = ofRandomf();
    const float vy = ofRandomf();
    Throw(model, ofVec2f(model.racket2_position.x, court_thickness + racket_radius),
          ofVec2f(vx, vy));
  }
}

// A dead ball: it runs down the obstacle until the upright edge gives it its
// bounce back.
void ScoreOpponent::OnServe(Scene3Model& model) const {
  model.ball->GetFixtureList()->SetRestitution(0);
}
