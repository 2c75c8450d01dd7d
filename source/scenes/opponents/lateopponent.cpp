/*
 * Plays its turn in reverse: the serve comes first and the boast only after the point, and Move
 * leaves the racket alone until points has passed 5.
 */
#include "scenes/opponents/lateopponent.h"

#include "dialogue/dialogue.h"
#include "parameters/constants.h"
#include "scenes/opponents/scene3model.h"

namespace {
// Where it finally stops, too late.
constexpr float kArrivalX = 7.0f;
}  // namespace

std::string LateOpponent::Boast() const {
  return "I'm late, I will...";
}

void LateOpponent::QueueTurn(Dialogue& script, const Turn& turn) const {
  script.Then(turn.start)
      .Barrier("point")
      .Then(turn.next_music)
      .Message(Boast(), "court")
      .Pause(0.5)
      .Clear()
      .Pause(0.5);
}

// points is 5 for the whole turn and 6 after its point.
void LateOpponent::Move(Scene3Model& model) const {
  if (model.points == 5)
    return;
  ChaseOrWander(model);
  model.racket2_target.x = kArrivalX;
}

// Position and target both go to the far end, so the glide starts there once the next Move pulls
// the target to kArrivalX.
void LateOpponent::AfterPoint(Scene3Model& model) const {
  const ofVec2f far_end(half_court_length, racket_radius + court_thickness);
  model.racket2_position = far_end;
  model.racket2_target = far_end;
}
