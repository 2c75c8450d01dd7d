// The ten opponents through the real frame loop, under a display (xvfb-run):
//  - the busiest frames of the match, opponent 2's decoys and opponent 4's
//    shards, against an empty frame in the same run (counter
//    ratio_to_empty_frame);
//  - the bot's whole match from slot 4 to slot 5 for three seeds, with the 99th percentile
//    and the longest frame time (a 60 Hz frame has 16.7 ms), the 99th
//    percentile of the processor time the game's thread used per frame
//    (little changed on a busy machine) and the frames each opponent took from
//    its serve to its point;
//  - a scene change into the match as the game makes it, in frames of 1/60 s
//    (the game allows three beyond a normal frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/veltrane.h"
#include "kit/app/ofmainloop.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "scenes/scene3/roster.h"
#include "scenes/scene3/scene3.h"

namespace {

constexpr unsigned kOpponentsSlot = 4;

// Each benchmark opens its own window (the loop closes it at the end); a busy
// virtual display sometimes refuses the first attempt.
bool OpenWindow(benchmark::State& state) {
  ofRunOptions options;
  options.fixedClock = true;
  options.uncapped = true;
  ofSetRunOptions(options);
  ofSetDataPathRoot(VELTRANE_DATA_DIR);
  ofSoundSetMute(true);
  ofAppGlutWindow window;
  window.setDisplayString("rgba double depth alpha samples>=4");
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (ofSetupOpenGL(&window, window_width, window_height, OF_WINDOW)) return true;
  }
  state.SkipWithError("no display: run under xvfb-run");
  return false;
}

double TimeFrame(ofMainLoop& loop) {
  const auto start = std::chrono::steady_clock::now();
  loop.frame();
  glFinish();  // the GPU's share of the frame counts too
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds of processor time the game's own thread has used: its updates and
// the drawing it hands on, not the rasterising that a software renderer does
// on threads of its own.
double GameThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

double Percentile99(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() * 99 / 100];
}

// One match scene, filled with what the chosen opponent leaves on court, or
// an empty frame.
class BusyMatchApp : public ofBaseApp {
 public:
  explicit BusyMatchApp(int opponent) : opponent(opponent), model(ofVec3f(-8, 0.731f, 0)), controller(game, model) {
    view.Setup();
    controller.Setup();
    model.serving = true;
  }
  void update() override {
    if (!busy) return;
    // The script's first start would bring on opponent 0.
    model.opponent = opponent;
    Refill();
    controller.Update();
  }
  void draw() override {
    if (busy) {
      view.Draw(model);
    } else {
      ofBackground(0, 0, 0);
    }
  }

  bool busy = false;

 private:
  // Ten of the opponent's hits' worth of decoys, or a freshly broken pane.
  void Refill() {
    if (model.opponent == Roster::kRacquets) {
      while (model.extra_balls.size() < 40) {
        const float x = ofRandom(1, 10);
        model.extra_balls.push_back(BallFactory::Create(model.world, ofVec2f(x, 3), ofVec2f(-3, 2), 0, 0));
      }
    } else if (model.particles.size() < 100) {
      model.particles.clear();
      for (int i = 0; i < 100; ++i) {
        model.particles.push_back({ofVec2f(ofRandom(2, 9), ofRandom(1, 3)), ofVec2f(ofRandomf(), ofRandomf()),
                                   ofRandomf(), 10 * ofRandomf(), 1});
      }
    }
  }

  int opponent;
  Veltrane game;
  Scene3Model model;
  Scene3View view;
  Scene3Controller controller;
};

void BusyFrameAgainstEmpty(benchmark::State& state, int opponent) {
  if (!OpenWindow(state)) return;
  auto* app = new BusyMatchApp(opponent);
  ofMainLoop loop(app);
  loop.start();
  double empty = 0, busy = 0;
  for (auto _ : state) {
    app->busy = false;
    empty += TimeFrame(loop);
    app->busy = true;
    const double seconds = TimeFrame(loop);
    busy += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["ratio_to_empty_frame"] = busy / empty;
  state.counters["draw_calls_per_frame"] = ofGetDrawCallCount();
  loop.finish();
}

void DecoysAgainstEmptyFrame(benchmark::State& state) { BusyFrameAgainstEmpty(state, Roster::kRacquets); }
void ShardsAgainstEmptyFrame(benchmark::State& state) { BusyFrameAgainstEmpty(state, Roster::kGlass); }

// The frame loop runs Veltrane, with the bot playing, from the ten opponents
// to the next card; the argument is the seed.
void BotMatchFrameTimes(benchmark::State& state) {
  if (!OpenWindow(state)) return;
  constexpr long long kMaxFrames = 60 * 60 * 20;
  for (auto _ : state) {
    ofSeedRandom(unsigned(state.range(0)));
    Veltrane::Config config;
    config.first_slot = kOpponentsSlot;
    auto* game = new Veltrane(config);
    Autoplay bot(*game, true);
    ofMainLoop loop(game);
    loop.start();
    std::vector<double> frame_times;
    std::vector<double> frame_work;
    std::vector<long long> turn_frames(Roster::kSize, 0);
    while (game->GetSceneIndex() == kOpponentsSlot && (long long)frame_times.size() < kMaxFrames) {
      const double work = GameThreadSeconds();
      frame_times.push_back(TimeFrame(loop));
      frame_work.push_back(GameThreadSeconds() - work);
      const auto* match = dynamic_cast<const Scene3*>(game->GetScene());
      if (match == nullptr) continue;
      const Scene3Model& model = match->GetModel();
      // An opponent plays from its start (it serves) until its point.
      if (model.points == model.opponent && model.serving) ++turn_frames[model.opponent];
    }
    const bool finished = game->GetSceneIndex() != kOpponentsSlot;
    loop.finish();
    if (!finished) state.SkipWithError("the bot did not finish the match");
    const double p99 = Percentile99(frame_times);
    state.SetIterationTime(p99);
    state.counters["frames"] = double(frame_times.size());
    state.counters["p99_ms"] = p99 * 1000;
    state.counters["max_ms"] = *std::max_element(frame_times.begin(), frame_times.end()) * 1000;
    // The game's share of a frame, much the same however busy the machine is.
    state.counters["p99_game_thread_ms"] = Percentile99(frame_work) * 1000;
    for (int k = 0; k < Roster::kSize; ++k) {
      state.counters["opponent" + std::to_string(k) + "_frames"] = double(turn_frames[k]);
    }
  }
}

// Veltrane::RestartScene from the running match: the outgoing picture, the new
// match's construction, Setup, first Update and picture, and the page turn's
// halves, all the work a change adds to its frame. Each change waits out the
// page turn and a second of play before the next.
void ChangeIntoTheMatch(benchmark::State& state) {
  if (!OpenWindow(state)) return;
  Veltrane::Config config;
  config.first_slot = kOpponentsSlot;
  auto* game = new Veltrane(config);
  ofMainLoop loop(game);
  loop.start();
  std::vector<double> changes;
  for (auto _ : state) {
    while (game->IsTurningPage()) loop.frame();
    for (int i = 0; i < 60; ++i) loop.frame();
    const auto start = std::chrono::steady_clock::now();
    game->RestartScene();
    glFinish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    changes.push_back(seconds * 60);  // in frames of 1/60 s
    state.SetIterationTime(seconds);
  }
  loop.finish();
  std::sort(changes.begin(), changes.end());
  state.counters["change_median_frames"] = changes[changes.size() / 2];
  state.counters["change_worst_frames"] = changes.back();
}

}  // namespace

BENCHMARK(ChangeIntoTheMatch)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(DecoysAgainstEmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ShardsAgainstEmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BotMatchFrameTimes)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
