/*
 * Lets one count, model.glass_hits, decide everything: below kHitsToBreak the racket tracks the
 * ball and may hit; on reaching it, OnHit throws the shards, and Move and Hits leave the racket
 * idle from then on.
 */
#include "scenes/opponents/glassopponent.h"

#include "parameters/constants.h"
#include "scenes/opponents/opponentsounds.h"
#include "scenes/opponents/scene3model.h"

std::string GlassOpponent::Boast() const {
  return "I'm made of glass, \nI will surely win this match!";
}

void GlassOpponent::Move(Scene3Model& model) const {
  if (model.glass_hits < kHitsToBreak)
    TrackBall(model);
}

bool GlassOpponent::Hits(const Scene3Model& model) const {
  return model.glass_hits < kHitsToBreak;
}

// Runs before the hit time is updated, so last_hit_time is the previous hit.
void GlassOpponent::OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds& sounds) const {
  if (!opponent_racket || !(ofGetElapsedTimef() > model.last_hit_time + 0.3f))
    return;
  model.glass_hits += 1;
  if (model.glass_hits != kHitsToBreak)
    return;
  sounds.PlayGlassBreak(model.racket2_position.x / half_court_length);
  // dx spans one radius to either side and dy runs from zero to four radii up, so the shards start
  // in a box two radii wide and four high.
  for (int i = 0; i < kShards; ++i) {
    const float dx = racket_radius * ofRandomf();
    const float dy = 4 * racket_radius * ofRandomuf();
    const float vx = 0.75f * ofRandomf();
    const float vy = ofRandomf() / 4;
    Throw(model, model.racket2_position + ofVec2f(dx, dy), ofVec2f(vx, vy));
  }
}
