#include "scenes/opponents/roster.h"

#include "scenes/opponents/blankslateopponent.h"
#include "scenes/opponents/cardtableopponent.h"
#include "scenes/opponents/glassopponent.h"
#include "scenes/opponents/gravityopponent.h"
#include "scenes/opponents/lateopponent.h"
#include "scenes/opponents/mirroropponent.h"
#include "scenes/opponents/racquetsopponent.h"
#include "scenes/opponents/scholaropponent.h"
#include "scenes/opponents/scoreopponent.h"
#include "scenes/opponents/timeopponent.h"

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

const Opponent& Roster::operator[](int index) const {
  return *opponents[index];
}
