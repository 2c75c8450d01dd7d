// The tree people's frame, at its busiest (a full trail, every tree person
// rising and shedding particles), against an empty frame, both through the
// kit's frame loop in the same run; and a whole autoplay playthrough of the
// game, frame by frame: its frame count and its 99th percentile frame time
// against one frame period at 60 frames a second; and a scene change into the
// tree people as the game makes it, in frames of 1/60 s (the game allows three
// beyond a normal frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/scenetable.h"
#include "app/veltrane.h"
#include "autoplay/autoplay.h"
#include "bench/support/scenebench.h"
#include "kit/app/ofmainloop.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "scenes/treepeople/scene4controller.h"
#include "scenes/treepeople/scene4model.h"
#include "scenes/treepeople/scene4view.h"

namespace {

constexpr int kEmptyFrames = 600;

// The tree people's model, view and controller alone, or nothing at all.
class TreesApp : public ofBaseApp {
 public:
  void setup() override {
    view.Setup();
    controller.Setup();
    for (int i = 0; i < Scene4Model::kTreePeople; ++i) {
      model.struck[i] = true;
      model.growth[i] = 0.01f * i;
    }
    model.story_index = Scene4Model::kTreePeople;
  }
  void update() override {
    if (trees)
      controller.Update();
  }
  void draw() override {
    if (trees) {
      view.Draw(model);
    } else {
      ofBackground(0, 0, 0);
    }
  }

  bool trees = true;
  Veltrane game{Veltrane::Config(), {}};
  Scene4Model model{ofVec3f(-6, 0.731f, 0)};
  Scene4View view;
  Scene4Controller controller{game, model};
};

void TreePeopleFrameAgainstEmptyFrame(benchmark::State& state) {
  if (!OpenSceneWindow(state))
    return;
  auto* app = new TreesApp;
  ofMainLoop loop(app);
  loop.start();
  app->trees = false;
  double empty = 0;
  for (int i = 0; i < kEmptyFrames; ++i)
    empty += TimeFrame(loop);
  empty /= kEmptyFrames;
  // Frame after frame, as the scene runs: until the trail is full and the
  // particles have reached their steady number.
  app->trees = true;
  for (int i = 0; i < 600; ++i)
    loop.frame();
  double trees = 0;
  for (auto _ : state) {
    const double seconds = TimeFrame(loop);
    trees += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["ratio_to_empty_frame"] = trees / state.iterations() / empty;
  state.counters["trail_points"] = app->model.trail_positions.size();
  state.counters["particles"] = app->model.particles.size();
  state.counters["draw_calls_per_frame"] = ofGetDrawCallCount();
  loop.finish();
}

void WholePlaythrough(benchmark::State& state) {
  for (auto _ : state) {
    if (!OpenSceneWindow(state))
      return;
    ofSeedRandom(1);
    auto* game = new Veltrane;
    Autoplay bot(*game, false);
    ofMainLoop loop(game);
    std::vector<double> frames;
    // Also by the slot that was playing, to see which scene costs most.
    std::vector<std::vector<double>> by_slot(kSlotCount);
    bool running = loop.start();
    while (running) {
      const unsigned slot = game->GetSceneIndex();
      frames.push_back(TimeFrame(loop, &running));
      by_slot[slot].push_back(frames.back());
    }
    loop.finish();
    double total = 0;
    for (double seconds : frames)
      total += seconds;
    state.SetIterationTime(total);
    state.counters["frames"] = frames.size();
    const double p99 = Percentile(frames, 0.99);
    state.counters["p99_frame_ms"] = 1000 * p99;
    state.counters["mean_frame_ms"] = frames.empty() ? 0 : 1000 * total / frames.size();
    state.counters["max_frame_ms"] = 1000 * Percentile(frames, 1);
    state.counters["p99_to_frame_period"] = p99 / kFramePeriod;
    for (unsigned slot = 0; slot < kSlotCount; ++slot) {
      state.counters["p99_ms_slot" + std::to_string(slot)] = 1000 * Percentile(by_slot[slot], 0.99);
    }
  }
}

// Scene changes into the running scene itself, as the game makes them.
void ChangeIntoTheTreePeople(benchmark::State& state) {
  MeasureSceneChanges(state, SlotIndex(Slot::kTreePeople));
}

}  // namespace

BENCHMARK(ChangeIntoTheTreePeople)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(TreePeopleFrameAgainstEmptyFrame)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WholePlaythrough)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
