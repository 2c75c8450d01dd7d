/*
 * Steps one practice scene by hand, with no frame loop around it, and copies its balls between
 * worlds. The constructor resets the process-wide clock, random seed and event queue, so two runs
 * must not be stepped in turn if either relies on these. Each frame passes queued keys to the
 * controller, lets the bot act, then updates the scene.
 */
#include "practicerun.h"

#include "kit/app/ofeventqueue.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "tests/support/blankscene.h"

namespace {

// Where the practice goes when it ends: nothing, so no window is needed.
std::vector<SceneFactory> TwoSlots() {
  const SceneFactory elsewhere = [](SceneHost&, ofVec3f) -> std::unique_ptr<Scene> {
    return std::make_unique<BlankScene>();
  };
  return {elsewhere, elsewhere};
}

}  // namespace

PracticeRun::PracticeRun(bool with_bot, unsigned seed) : app(Veltrane::Config(), TwoSlots()) {
  ofClockSetFixed(true);
  ofClockReset();
  ofSeedRandom(seed);
  // Keys left by an earlier run would otherwise reach this run's first frame.
  ofGetEventQueue().clear();
  const ofVec2f start = racket1_start_position;
  model = std::make_unique<Scene2Model>(ofVec3f(start.x, start.y, 0));
  controller = std::make_unique<Scene2Controller>(app, *model);
  stage = std::make_unique<BlankScene>(controller.get());
  if (with_bot) {
    bot = std::make_unique<PracticeStrategy>();
    bot->Start();
  }
  // The game updates a new scene once before its first frame.
  controller->Setup();
  controller->Update();
}

PracticeRun::~PracticeRun() {
  ofGetEventQueue().clear();
}

void PracticeRun::Frame() {
  for (const ofInputEvent& event : ofGetEventQueue().take()) {
    // Events of other kinds are taken off the queue too, and dropped.
    if (event.kind != ofInputEvent::KEY)
      continue;
    ofKeyEventArgs args;
    args.key = event.code;
    if (event.down) {
      controller->keyPressed(args);
    } else {
      controller->keyReleased(args);
    }
  }
  if (bot) {
    keys.BeginFrame();
    bot->Play(*stage, keys);
  }
  controller->Update();
  // Advancing after the update means the constructor's update and the first Frame() both run at
  // clock frame 0.
  ofClockAdvanceFrame();
  ++frames;
}

bool PracticeRun::Ended() const {
  return app.GetScenesCreated() > 0;
}

std::vector<PracticeRun::BallState> PracticeRun::Snapshot(const Scene2Model& model) {
  std::vector<BallState> balls;
  for (const b2Body* ball : model.balls) {
    balls.push_back({model.scale.ToCourt(ball->GetPosition()),
                     model.scale.ToCourt(ball->GetLinearVelocity()), ball->GetAngle(),
                     ball->GetAngularVelocity(), ball->IsAwake()});
  }
  return balls;
}

void PracticeRun::Restore(Scene2Model& model, const std::vector<BallState>& balls) {
  for (const BallState& state : balls) {
    b2Body* ball = BallFactory::Create(model.world, state.position, state.velocity, state.angle,
                                       state.spin, model.scale);
    // Box2D zeroes a body's velocities when put to sleep, so this must follow the creation that
    // sets them.
    ball->SetAwake(state.awake);
    model.balls.push_back(ball);
  }
}
