// The tree people's frame, at its busiest (a full trail, every tree person
// rising and shedding particles), against an empty frame, both through the
// kit's frame loop in the same run; and a whole autoplay playthrough of the
// game, frame by frame: its frame count and its 99th percentile frame time
// against one frame period at 60 frames a second; and a scene change into the
// tree people as the game makes it, in frames of 1/60 s (the game allows three
// beyond a normal frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplay.h"
#include "app/veltrane.h"
#include "kit/app/ofmainloop.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "scenes/scene4/scene4controller.h"
#include "scenes/scene4/scene4model.h"
#include "scenes/scene4/scene4view.h"

namespace {

constexpr double kFramePeriod = 1.0 / 60;
constexpr int kEmptyFrames = 600;
constexpr unsigned kTreePeopleSlot = 8;

bool OpenWindow(benchmark::State& state) {
  ofRunOptions options;
  options.fixedClock = true;
  options.uncapped = true;
  ofSetRunOptions(options);
  ofSetDataPathRoot(VELTRANE_DATA_DIR);
  ofSoundSetMute(true);
  ofAppGlutWindow window;
  window.setDisplayString("rgba double depth alpha samples>=4");
  // The display may refuse a window asked for just after the last one closed.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (ofSetupOpenGL(&window, window_width, window_height, OF_WINDOW)) return true;
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  state.SkipWithError("no display: run under xvfb-run");
  return false;
}

double TimeFrame(ofMainLoop& loop, bool* running = nullptr) {
  const auto start = std::chrono::steady_clock::now();
  const bool more = loop.frame();
  glFinish();  // the renderer's share of the frame counts too
  if (running != nullptr) *running = more;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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
    if (trees) controller.Update();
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
  if (!OpenWindow(state)) return;
  auto* app = new TreesApp;
  ofMainLoop loop(app);
  loop.start();
  app->trees = false;
  double empty = 0;
  for (int i = 0; i < kEmptyFrames; ++i) empty += TimeFrame(loop);
  empty /= kEmptyFrames;
  // Frame after frame, as the scene runs: until the trail is full and the
  // particles have reached their steady number.
  app->trees = true;
  for (int i = 0; i < 600; ++i) loop.frame();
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

// The 99th percentile of frame times, in milliseconds; 0 for none.
double P99Milliseconds(std::vector<double> seconds) {
  if (seconds.empty()) return 0;
  std::sort(seconds.begin(), seconds.end());
  return 1000 * seconds[std::min(seconds.size() - 1, seconds.size() * 99 / 100)];
}

void WholePlaythrough(benchmark::State& state) {
  for (auto _ : state) {
    if (!OpenWindow(state)) return;
    ofSeedRandom(1);
    auto* game = new Veltrane;
    Autoplay bot(*game, false);
    ofMainLoop loop(game);
    std::vector<double> frames;
    // Also by the slot that was playing, to see which scene costs most.
    std::vector<std::vector<double>> by_slot(Veltrane::kSlotCount);
    bool running = loop.start();
    while (running) {
      const unsigned slot = game->GetSceneIndex();
      frames.push_back(TimeFrame(loop, &running));
      by_slot[slot].push_back(frames.back());
    }
    loop.finish();
    double total = 0;
    for (double seconds : frames) total += seconds;
    state.SetIterationTime(total);
    state.counters["frames"] = frames.size();
    state.counters["p99_frame_ms"] = P99Milliseconds(frames);
    state.counters["mean_frame_ms"] = frames.empty() ? 0 : 1000 * total / frames.size();
    state.counters["max_frame_ms"] = frames.empty() ? 0 : 1000 * *std::max_element(frames.begin(), frames.end());
    state.counters["p99_to_frame_period"] = P99Milliseconds(frames) / 1000 / kFramePeriod;
    for (unsigned slot = 0; slot < Veltrane::kSlotCount; ++slot) {
      state.counters["p99_ms_slot" + std::to_string(slot)] = P99Milliseconds(by_slot[slot]);
    }
  }
}

// Veltrane::RestartScene from the running tree people: the outgoing picture,
// the new scene's construction, Setup, first Update and picture, and the page
// turn's halves, all the work a change adds to its frame. Each change waits
// out the page turn and a second of play before the next.
void ChangeIntoTheTreePeople(benchmark::State& state) {
  if (!OpenWindow(state)) return;
  Veltrane::Config config;
  config.first_slot = kTreePeopleSlot;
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
    changes.push_back(seconds / kFramePeriod);
    state.SetIterationTime(seconds);
  }
  loop.finish();
  std::sort(changes.begin(), changes.end());
  state.counters["change_median_frames"] = changes[changes.size() / 2];
  state.counters["change_worst_frames"] = changes.back();
}

}  // namespace

BENCHMARK(ChangeIntoTheTreePeople)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(TreePeopleFrameAgainstEmptyFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(WholePlaythrough)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
