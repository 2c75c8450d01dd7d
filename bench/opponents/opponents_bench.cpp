// The ten opponents through the real frame loop, under a display (xvfb-run):
//  - the busiest frames of the match, opponent 2's decoys and opponent 4's
//    shards, against an empty frame in the same run (counter
//    ratio_to_empty_frame);
//  - the bot's whole match from slot 4 to slot 5 for three seeds, with the 99th percentile
//    and the longest frame time (a 60 Hz frame has 16.7 ms), the 99th
//    percentile of the processor time the game's thread used per frame
//    (little changed on a busy machine) and the frames each opponent took from
//    its serve to its point; beside them what a card's decode on the worker
//    must fit in: the shortest time from one point to the next (the worker
//    starts on the next card when a point brings on the card before it), the
//    time one card takes to decode, and the longest of the frames in which a
//    point brought on a new card (it waits if its card is not ready);
//  - a scene change into the match as the game makes it, in frames of 1/60 s
//    (the game allows three beyond a normal frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/scenetable.h"
#include "app/veltrane.h"
#include "autoplay/autoplay.h"
#include "bench/support/scenebench.h"
#include "kit/app/ofmainloop.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "rally/ballfactory.h"
#include "scenes/opponents/roster.h"
#include "scenes/opponents/scene3.h"

namespace {

// The slowest of the ten cards' decodes, as the deck's worker does it.
double CardDecodeSeconds() {
  double slowest = 0;
  for (int k = 0; k < Roster::kSize; ++k) {
    ofPixels card;
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    ofImageCodec::load(ofToDataPath(std::to_string(k) + ".png"), card, error);
    slowest = std::max(
        slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return slowest;
}

// One match scene, filled with what the chosen opponent leaves on court, or
// an empty frame.
class BusyMatchApp : public ofBaseApp {
 public:
  explicit BusyMatchApp(int opponent)
      : opponent(opponent), model(ofVec3f(-8, 0.731f, 0)), controller(game, model) {
    view.Setup();
    controller.Setup();
    model.serving = true;
  }
  void update() override {
    if (!busy)
      return;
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
        model.extra_balls.push_back(
            BallFactory::Create(model.world, ofVec2f(x, 3), ofVec2f(-3, 2), 0, 0));
      }
    } else if (model.particles.size() < 100) {
      model.particles.clear();
      for (int i = 0; i < 100; ++i) {
        model.particles.push_back({ofVec2f(ofRandom(2, 9), ofRandom(1, 3)),
                                   ofVec2f(ofRandomf(), ofRandomf()), ofRandomf(), 10 * ofRandomf(),
                                   1});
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
  if (!OpenSceneWindow(state))
    return;
  auto* app = new BusyMatchApp(opponent);
  ofMainLoop loop(app);
  loop.start();
  TimeAgainstEmptyFrames(state, loop, [app](bool busy) { app->busy = busy; });
  loop.finish();
}

void DecoysAgainstEmptyFrame(benchmark::State& state) {
  BusyFrameAgainstEmpty(state, Roster::kRacquets);
}
void ShardsAgainstEmptyFrame(benchmark::State& state) {
  BusyFrameAgainstEmpty(state, Roster::kGlass);
}

// The frame loop runs Veltrane, with the bot playing, from the ten opponents
// to the next card; the argument is the seed.
void BotMatchFrameTimes(benchmark::State& state) {
  if (!OpenSceneWindow(state))
    return;
  constexpr long long kMaxFrames = 60 * 60 * 20;
  for (auto _ : state) {
    ofSeedRandom(unsigned(state.range(0)));
    Veltrane::Config config;
    config.first_slot = SlotIndex(Slot::kOpponents);
    auto* game = new Veltrane(config);
    Autoplay bot(*game, true);
    ofMainLoop loop(game);
    loop.start();
    std::vector<double> frame_times;
    std::vector<double> frame_work;
    std::vector<long long> turn_frames(Roster::kSize, 0);
    int points = 0;
    long long last_point = -1, shortest_gap = kMaxFrames;
    double worst_point_frame = 0;
    while (game->GetSceneIndex() == SlotIndex(Slot::kOpponents) &&
           (long long)frame_times.size() < kMaxFrames) {
      const double work = ThreadSeconds();
      frame_times.push_back(TimeFrame(loop));
      frame_work.push_back(ThreadSeconds() - work);
      const auto* match = dynamic_cast<const Scene3*>(game->GetScene());
      if (match == nullptr)
        continue;
      const Scene3Model& model = match->GetModel();
      if (model.points != points && model.points < Roster::kSize) {
        const long long now = (long long)frame_times.size();
        if (last_point >= 0)
          shortest_gap = std::min(shortest_gap, now - last_point);
        last_point = now;
        worst_point_frame = std::max(worst_point_frame, frame_times.back());
      }
      points = model.points;
      // An opponent plays from its start (it serves) until its point.
      if (model.points == model.opponent && model.serving)
        ++turn_frames[model.opponent];
    }
    const bool finished = game->GetSceneIndex() != SlotIndex(Slot::kOpponents);
    loop.finish();
    if (!finished)
      state.SkipWithError("the bot did not finish the match");
    const double p99 = Percentile(frame_times, 0.99);
    state.SetIterationTime(p99);
    state.counters["frames"] = double(frame_times.size());
    state.counters["p99_ms"] = p99 * 1000;
    state.counters["max_ms"] = *std::max_element(frame_times.begin(), frame_times.end()) * 1000;
    // The game's share of a frame, much the same however busy the machine is.
    state.counters["p99_game_thread_ms"] = Percentile(frame_work, 0.99) * 1000;
    for (int k = 0; k < Roster::kSize; ++k) {
      state.counters["opponent" + std::to_string(k) + "_frames"] = double(turn_frames[k]);
    }
    state.counters["shortest_point_gap_s"] = double(shortest_gap) / 60;
    state.counters["card_decode_ms"] = CardDecodeSeconds() * 1000;
    state.counters["worst_point_frame_ms"] = worst_point_frame * 1000;
  }
}

// Scene changes into the running scene itself, as the game makes them.
void ChangeIntoTheMatch(benchmark::State& state) {
  MeasureSceneChanges(state, SlotIndex(Slot::kOpponents));
}

}  // namespace

BENCHMARK(ChangeIntoTheMatch)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(DecoysAgainstEmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ShardsAgainstEmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BotMatchFrameTimes)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
