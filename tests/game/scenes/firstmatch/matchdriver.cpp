/*
 * Plays a match through its controller frame by frame, with sound and clock moving along, and
 * steers it by placing the ball. Reach walks a list of phases in order; for each, PlayUntil
 * repeats a placement and a frame until the model or its dialogue shows the phase has come. The
 * last phase reached is remembered, so a later call goes on from there.
 */
#include "game/scenes/firstmatch/matchdriver.h"

#include "app/veltrane.h"
#include "parameters/constants.h"
#include "utilities/utilities.h"

namespace {
// Longer than any phase takes: the introduction's lines, the 20 s before the
// turn and the 1000 frames of the turn all fit in it.
constexpr int kPhaseLimit = 3000;
}  // namespace

MatchDriver::MatchDriver(Veltrane& app) : controller(app, model) {
  controller.Setup();
}

void MatchDriver::Frame(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock advances last, so the controller and the sound update at the same time.
    controller.Update();
    ofSoundUpdate();
    ofClockAdvanceFrame();
    ++frames;
  }
}

void MatchDriver::Key(int key, bool down) {
  ofKeyEventArgs args;
  args.key = key;
  down ? controller.keyPressed(args) : controller.keyReleased(args);
}

void MatchDriver::Pin(ofVec2f position, ofVec2f velocity) {
  // The steps pin the ball before every frame, so having no ball yet is not an error.
  if (model.ball == nullptr)
    return;
  model.ball->SetTransform(Box2dVector(position), 0);
  model.ball->SetLinearVelocity(Box2dVector(velocity));
  // Box2D does not move a sleeping body, and setting a zero velocity does not wake it.
  model.ball->SetAwake(true);
}

bool MatchDriver::Blocked(const char* barrier) {
  return model.dialogue.IsBlocked(barrier);
}

// Call only while the model has a ball.
ofVec2f MatchDriver::BallPosition() const {
  return OpenFrameworksVector(model.ball->GetPosition());
}

ofVec2f MatchDriver::BallVelocity() const {
  return OpenFrameworksVector(model.ball->GetLinearVelocity());
}

ofVec2f MatchDriver::RestingBall() {
  return ofVec2f(6, court_thickness + ball_radius);
}

const char* MatchDriver::Name(Phase phase) {
  static const char* const kNames[] = {"introduction",  "serve",          "rally", "upside down",
                                       "split gravity", "racket falling", "title"};
  // The enum's value is the index, so the names must stay in the order of Phase.
  return kNames[int(phase)];
}

bool MatchDriver::PlayUntil(const std::function<bool()>& done,
                            const std::function<void()>& before_each, int limit) {
  for (int i = 0; i < limit && !done(); ++i) {
    before_each();
    Frame();
  }
  // Asked once more, so a condition met by the last allowed frame still counts.
  return done();
}

bool MatchDriver::Reach(Phase phase) {
  const float ceiling_ball = 0.95f * court_height;
  const auto nothing = [] {};
  struct Step {
    Phase phase;
    std::function<bool()> done;
    std::function<void()> before_each;
  };
  const Step steps[] = {
      {Phase::kServe, [this] { return !model.waiting_for_serve; }, nothing},
      // The ball is held on the racket until it is hit and the script waits for the turn.
      {Phase::kRally, [this] { return Blocked("rotation_started") || model.rotating; },
       [this] { Pin(model.racket2_position); }},
      {Phase::kUpsideDown, [this] { return Blocked("opponent_has_ball"); },
       [this] { Pin(RestingBall()); }},
      {Phase::kSplitGravity, [this] { return model.split_gravity; },
       [this] {
         Pin({-5, 3}, {-3, 0});
       }},
      {Phase::kFall, [this] { return model.ball_below; },
       [this, ceiling_ball] {
         Pin({6, ceiling_ball});
       }},
      {Phase::kTitle, [this] { return model.retrieved; }, [this] { Pin(model.racket2_position); }},
  };
  for (const Step& step : steps) {
    if (step.phase > phase)
      break;
    // After kServe, asking for kRally plays only the second step; asking for an earlier phase
    // plays nothing and succeeds.
    if (step.phase <= reached)
      continue;
    // On a timeout, reached keeps the last completed phase, so another call retries this step.
    if (!PlayUntil(step.done, step.before_each, kPhaseLimit))
      return false;
    reached = step.phase;
  }
  return true;
}
