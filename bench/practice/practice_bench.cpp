// The practice with its 1500 balls: the whole bot-played practice through the
// real frame loop (frame times and peak memory), one frame's update against a
// bare physics step of the same world, drawing the full court against an empty
// frame, and how long the bot takes to reach the goal.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/scenetable.h"
#include "app/veltrane.h"
#include "autoplay/autoplay.h"
#include "bench/support/scenebench.h"
#include "kit/app/ofmainloop.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "practicerun.h"
#include "scenes/practice/scene2model.h"
#include "scenes/practice/scene2view.h"

namespace {

using Clock = std::chrono::steady_clock;

// Bounds every played practice; the bot needs about half of it.
constexpr int kFrameLimit = 12000;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// A court with all balls fired, some time after the machine stopped: played by
// the bot until then, once per process.
struct FullCourt {
  std::vector<PracticeRun::BallState> balls;
  float right_count = 0;
  float left_count = 0;
  // The pairs Box2D kept in the played world against those touching: its
  // broad phase pads each ball, and the padding beside a ball decides how many
  // pairs are wasted work.
  int contacts = 0;
  int touching = 0;
  // Balls Box2D still steps; a ball at rest falls asleep and costs next to nothing.
  int awake = 0;
};

const FullCourt& TheFullCourt() {
  static const FullCourt court = [] {
    ofSetDataPathRoot(VELTRANE_DATA_DIR);
    PracticeRun run(true);
    int full_since = -1;
    while (!run.Ended() && run.Frames() < kFrameLimit) {
      run.Frame();
      if (full_since < 0 && int(run.Model().balls.size()) >= max_balls)
        full_since = run.Frames();
      if (full_since >= 0 && run.Frames() - full_since >= 240)
        break;
    }
    FullCourt court{PracticeRun::Snapshot(run.Model()), run.Model().right_count,
                    run.Model().left_count};
    for (const b2Contact* c = run.Model().world.GetContactList(); c != nullptr; c = c->GetNext()) {
      court.contacts += 1;
      court.touching += c->IsTouching() ? 1 : 0;
    }
    for (const PracticeRun::BallState& ball : court.balls)
      court.awake += ball.awake ? 1 : 0;
    return court;
  }();
  return court;
}

// The bot plays the practice in the real game, from its first frame to the one
// that starts the next slot.
void BM_BotPractice(benchmark::State& state) {
  for (auto _ : state) {
    if (!OpenSceneWindow(state))
      return;
    ofSeedRandom(1);
    Veltrane::Config config;
    config.first_slot = SlotIndex(Slot::kPractice);
    auto* game = new Veltrane(config);
    Autoplay bot(*game, true);
    ofMainLoop loop(game);
    std::vector<double> frame_ms;
    const Clock::time_point begin = Clock::now();
    if (loop.start()) {
      while (game->GetSceneIndex() == SlotIndex(Slot::kPractice) &&
             int(frame_ms.size()) < kFrameLimit) {
        const Clock::time_point frame_begin = Clock::now();
        loop.frame();
        frame_ms.push_back(Seconds(Clock::now() - frame_begin) * 1e3);
      }
    }
    state.SetIterationTime(Seconds(Clock::now() - begin));
    const bool reached = game->GetSceneIndex() == SlotIndex(Slot::kPractice) + 1;
    loop.finish();
    state.counters["frames"] = double(frame_ms.size());
    state.counters["reached_next_slot"] = reached ? 1 : 0;
    state.counters["p50_ms"] = Percentile(frame_ms, 0.5);
    state.counters["p99_ms"] = Percentile(frame_ms, 0.99);
    state.counters["max_ms"] = Percentile(frame_ms, 1);
    state.counters["peak_rss_mb"] = PeakMegabytes();
  }
}
BENCHMARK(BM_BotPractice)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A practice, not played, with the full court's balls on it.
std::unique_ptr<PracticeRun> FullCourtRun() {
  auto run = std::make_unique<PracticeRun>(false);
  const FullCourt& full = TheFullCourt();
  PracticeRun::Restore(run->Model(), full.balls);
  run->Model().right_count = full.right_count;
  run->Model().left_count = full.left_count;
  return run;
}

// Frames of the scene's update and of a bare step of an identical world, taken
// in turn from the same full court, so the two see the same crowd of balls.
void BM_UpdateAgainstBareStep(benchmark::State& state) {
  constexpr int kFrames = 60;
  ofClockSetFixed(true);
  TheFullCourt();
  double update_seconds = 0, step_seconds = 0;
  long frames = 0;
  for (auto _ : state) {
    std::unique_ptr<PracticeRun> scene = FullCourtRun();
    std::unique_ptr<PracticeRun> bare = FullCourtRun();
    double update_here = 0;
    for (int i = 0; i < kFrames; ++i) {
      Clock::time_point begin = Clock::now();
      scene->Controller().Update();
      update_here += Seconds(Clock::now() - begin);
      begin = Clock::now();
      bare->Model().world.Step(delta_time * 0.5f, box2d_velocity_iterations,
                               box2d_position_iterations);
      step_seconds += Seconds(Clock::now() - begin);
    }
    update_seconds += update_here;
    frames += kFrames;
    state.SetIterationTime(update_here);
  }
  state.counters["contacts"] = TheFullCourt().contacts;
  state.counters["touching"] = TheFullCourt().touching;
  state.counters["balls"] = double(TheFullCourt().balls.size());
  state.counters["awake"] = TheFullCourt().awake;
  state.counters["update_ms"] = update_seconds / frames * 1e3;
  state.counters["bare_step_ms"] = step_seconds / frames * 1e3;
  state.counters["update_over_step"] = update_seconds / step_seconds;
}
BENCHMARK(BM_UpdateAgainstBareStep)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// Every other frame draws the full practice court, the frames between draw
// nothing: the same loop, clear and buffer swap either way.
class AlternatingApp : public ofBaseApp {
 public:
  AlternatingApp() : court(FullCourtRun()) {}
  void setup() override { view.Setup(); }
  void draw() override {
    if (drawing_scene)
      view.Draw(court->Model());
  }
  bool drawing_scene = false;

 private:
  std::unique_ptr<PracticeRun> court;
  Scene2View view;
};

void BM_DrawAgainstEmptyFrame(benchmark::State& state) {
  TheFullCourt();
  if (!OpenSceneWindow(state))
    return;
  auto* app = new AlternatingApp;
  ofMainLoop loop(app);
  loop.start();
  TimeAgainstEmptyFrames(state, loop, [app](bool scene) { app->drawing_scene = scene; });
  loop.finish();
}
BENCHMARK(BM_DrawAgainstEmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// How the practice goes with the defaults: frames until the bot has the goal
// resting on the far half (seed = the argument), or, played by nobody, where
// the far half's count levels off once the machine has stopped.
void BM_PracticeOutcome(benchmark::State& state) {
  constexpr int kUnplayedFrames = 4000;
  const bool played = state.range(0) > 0;
  for (auto _ : state) {
    PracticeRun run(played, played ? unsigned(state.range(0)) : 1);
    const int limit = played ? kFrameLimit : kUnplayedFrames;
    float highest = 0;
    while (!run.Ended() && run.Frames() < limit) {
      run.Frame();
      highest = std::max(highest, run.Model().right_count);
    }
    state.counters["reached_goal"] = run.Ended() ? 1 : 0;
    state.counters["frames"] = run.Frames();
    state.counters["highest_right_count"] = highest;
  }
}
BENCHMARK(BM_PracticeOutcome)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
