// The first match through the real frame loop, under a display (xvfb-run),
// with the bot playing as in `veltrane --scene 2 --autoplay --fixed-clock
// --uncapped --seed 1`:
//  - a match frame (the application's update and draw) against an empty
//    frame of the same loop in the same run (counter ratio_to_empty_frame);
//  - the bot's whole match, slot 2 until the page turns to slot 3, frame by
//    frame: the frames it took, the median, 99th percentile and longest frame
//    time (a 60 Hz frame has 16.7 ms) and how many frames went over 16.7 ms;
//    beside them the processor time of the main thread (the game and the
//    submission of its drawing) and of the whole process (with the software
//    renderer's threads), which tell the game's share of a slow frame from
//    the renderer's;
//  - a scene change into the match as the game makes it, in frames of 1/60 s
//    (the game allows three beyond a normal frame).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "app/scenetable.h"
#include "app/veltrane.h"
#include "autoplay/autoplay.h"
#include "bench/support/scenebench.h"
#include "kit/app/ofmainloop.h"
#include "kit/of.h"
#include "parameters/constants.h"

namespace {

double ProcessSeconds() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Veltrane* NewMatch() {
  ofSeedRandom(1);
  Veltrane::Config config;
  config.first_slot = SlotIndex(Slot::kFirstMatch);
  return new Veltrane(config);
}

// The game, or nothing at all for the empty frames in between.
class MatchOrNothing : public ofBaseApp {
 public:
  explicit MatchOrNothing(Veltrane* game) : game(game) {}
  void setup() override { game->setup(); }
  void update() override {
    if (!empty)
      game->update();
  }
  void draw() override {
    if (!empty)
      game->draw();
  }

  bool empty = false;

 private:
  std::unique_ptr<Veltrane> game;
};

void MatchFrameAgainstEmptyFrame(benchmark::State& state) {
  if (!OpenSceneWindow(state))
    return;
  Veltrane* game = NewMatch();
  Autoplay bot(*game, true);
  auto* app = new MatchOrNothing(game);
  ofMainLoop loop(app);
  loop.start();
  // Past the opening lines and the serve: the rally is on.
  for (int i = 0; i < 900; ++i)
    loop.frame();
  TimeAgainstEmptyFrames(state, loop, [app](bool match) { app->empty = !match; });
  loop.finish();
}

void BotMatchFrameTimes(benchmark::State& state) {
  if (!OpenSceneWindow(state))
    return;
  constexpr size_t kMaxFrames = 60 * 60 * 5;
  for (auto _ : state) {
    Veltrane* game = NewMatch();
    Autoplay bot(*game, true);
    ofMainLoop loop(game);
    loop.start();
    std::vector<double> frame_times;
    std::vector<double> main_thread_times;
    const double process_start = ProcessSeconds();
    while (game->GetSceneIndex() == SlotIndex(Slot::kFirstMatch) &&
           frame_times.size() < kMaxFrames) {
      const double main_thread_start = ThreadSeconds();
      frame_times.push_back(TimeFrame(loop));
      main_thread_times.push_back(ThreadSeconds() - main_thread_start);
    }
    const double process_seconds = ProcessSeconds() - process_start;
    const bool finished = game->GetSceneIndex() != SlotIndex(Slot::kFirstMatch);
    loop.finish();
    if (!finished)
      state.SkipWithError("the bot did not finish the match");
    const double frames = double(frame_times.size());
    const double p99 = Percentile(frame_times, 0.99);
    state.SetIterationTime(p99);
    state.counters["frames"] = frames;
    state.counters["median_ms"] = Percentile(frame_times, 0.5) * 1000;
    state.counters["p99_ms"] = p99 * 1000;
    state.counters["max_ms"] = Percentile(frame_times, 1) * 1000;
    state.counters["frames_over_16_7ms"] = double(std::count_if(
        frame_times.begin(), frame_times.end(), [](double t) { return t > kFramePeriod; }));
    state.counters["main_thread_cpu_median_ms"] = Percentile(main_thread_times, 0.5) * 1000;
    state.counters["main_thread_cpu_p99_ms"] = Percentile(main_thread_times, 0.99) * 1000;
    state.counters["process_cpu_ms_per_frame"] = process_seconds / frames * 1000;
  }
}

// Scene changes into the running scene itself, as the game makes them.
void ChangeIntoTheMatch(benchmark::State& state) {
  MeasureSceneChanges(state, SlotIndex(Slot::kFirstMatch));
}

}  // namespace

BENCHMARK(ChangeIntoTheMatch)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchFrameAgainstEmptyFrame)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BotMatchFrameTimes)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
