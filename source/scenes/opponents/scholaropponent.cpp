/*
 * Slows the opponent's racket a little each frame and labels hits and court contacts on the ball's
 * trail. The falling pace scales the smoothing factor.
 */
#include "scenes/opponents/scholaropponent.h"

#include "parameters/constants.h"
#include "scenes/opponents/scene3model.h"

namespace {
// Needs a live ball. The trail keeps the label's pointer, so pass a string literal.
void Note(Scene3Model& model, const char* label) {
  const b2Vec2 p = model.ball->GetPosition();
  model.trail.push_back({ofVec3f(p.x, p.y, 0), label});
}
}  // namespace

std::string ScholarOpponent::Boast() const {
  return "I've spent my life studying this game,\nI will surely win this match!";
}

float ScholarOpponent::SmoothFactor(const Scene3Model& model) const {
  return player_move_smooth_factor * model.scholar_pace;
}

void ScholarOpponent::Move(Scene3Model& model) const {
  TrackBall(model);
}

void ScholarOpponent::OnHit(Scene3Model& model, bool, OpponentSounds&) const {
  Note(model, "Volley");
}

void ScholarOpponent::OnCourtContact(Scene3Model& model, OpponentSounds&) const {
  Note(model, "Bounce");
}

// It stops just above zero, so its racket never quite freezes.
void ScholarOpponent::EndFrame(Scene3Model& model) const {
  // Taking only whole steps keeps the pace from going below zero.
  if (model.scholar_pace >= kTiring)
    model.scholar_pace -= kTiring;
}
