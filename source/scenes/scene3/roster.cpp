#include "scenes/scene3/roster.h"

#include "scenes/scene3/blankslateopponent.h"
#include "scenes/scene3/cardtableopponent.h"
#include "scenes/scene3/glassopponent.h"
#include "scenes/scene3/gravityopponent.h"
#include "scenes/scene3/lateopponent.h"
#include "scenes/scene3/mirroropponent.h"
#include "scenes/scene3/racquetsopponent.h"
#include "scenes/scene3/scholaropponent.h"
#include "scenes/scene3/scoreopponent.h"
#include "scenes/scene3/timeopponent.h"

Roster::Roster() {
  opponents.push_back(std::make_unique<GravityOpponent>());     // 0 its racket drifts upward
  opponents.push_back(std::make_unique<TimeOpponent>());        // 1 slow motion after its hits
  opponents.push_back(std::make_unique<RacquetsOpponent>());    // 2 four decoys per hit
  opponents.push_back(std::make_unique<CardTableOpponent>());   // 3 never returns the ball
  opponents.push_back(std::make_unique<GlassOpponent>());       // 4 breaks on its third hit
  opponents.push_back(std::make_unique<LateOpponent>());        // 5 idle; eight bounces
  opponents.push_back(std::make_unique<BlankSlateOpponent>());  // 6 hits backwards
  opponents.push_back(std::make_unique<ScholarOpponent>());     // 7 ever slower; labelled trail
  opponents.push_back(std::make_unique<ScoreOpponent>());       // 8 dead serve, never misses
  opponents.push_back(std::make_unique<MirrorOpponent>());      // 9 mirrors the player
}

const Opponent& Roster::operator[](int index) const { return *opponents[index]; }
