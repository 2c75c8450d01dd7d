// Every slider at both ends of its range in every court scene (the first match, the ten
// opponents, the practice, the tree people), played by the bot as --no-draw plays it,
// against the same scene at the defaults in the same run. A slider end the scene cannot play
// shows as a ratio far above 1; a run that falls kMostRatio times behind the defaults is cut
// there (cut=1), so one bad end costs a bounded time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "app/veltrane.h"
#include "autoplay/autoplay.h"
#include "bench/support/scenebench.h"
#include "kit/app/ofmainloop.h"
#include "kit/of.h"
#include "parameters/parameter.h"
#include "support/stateguard.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMostRatio = 20;
// Never cut before this: the first frames (a scene's set-up) are too short to compare.
constexpr double kLeastCutSeconds = 1;

struct Court {
  unsigned slot;
  const char* name;
  // Enough for the scene's dearest part: the practice's machine fires from frame 480 on and
  // fills the court by frame 2000.
  int frames;
};

const Court kCourts[] = {
    {2, "firstmatch", 600}, {4, "opponents", 600}, {6, "practice", 2400}, {8, "treepeople", 600}};

// Seconds from the start to the end of each frame played, and whether the run was cut.
struct Times {
  std::vector<double> ends;
  bool cut = false;
};

// The bot plays the court from its start, in a window of its own (the loop closes it); stops
// early when a frame ends later than kMostRatio times the same frame of the defaults.
Times Play(benchmark::State& state, const Court& court, const Times* defaults) {
  if (!OpenSceneWindow(state))
    return Times();
  ofRunOptions options = ofGetRunOptions();
  options.drawOnlyScreenshots = true;
  ofSetRunOptions(options);
  ofSeedRandom(1);
  Veltrane::Config config;
  config.first_slot = court.slot;
  config.mute = true;
  auto* game = new Veltrane(config);
  Autoplay bot(*game, false);
  ofMainLoop loop(game);
  Times times;
  std::vector<double>& ends = times.ends;
  const auto start = Clock::now();
  if (loop.start()) {
    for (std::size_t frame = 0; frame < std::size_t(court.frames); ++frame) {
      const bool more = loop.frame();
      ends.push_back(std::chrono::duration<double>(Clock::now() - start).count());
      times.cut = defaults != nullptr && frame < defaults->ends.size() &&
                  ends.back() > kLeastCutSeconds &&
                  ends.back() > kMostRatio * defaults->ends[frame];
      if (!more || times.cut)
        break;
    }
  }
  loop.finish();
  return times;
}

const Times& Defaults(benchmark::State& state, const Court& court) {
  static std::map<unsigned, Times> played;
  auto found = played.find(court.slot);
  if (found == played.end()) {
    StateGuard kept{VELTRANE_DATA_DIR};
    found = played.emplace(court.slot, Play(state, court, nullptr)).first;
  }
  return found->second;
}

// ratio: the run's time over the defaults' for as many frames; p99_ms and worst_ms: its
// frames after the first (the scene's set-up), to hold against a sixtieth of a second.
void Report(benchmark::State& state, const Times& times, const Times& defaults) {
  const std::vector<double>& ends = times.ends;
  const double seconds = ends.empty() ? 0 : ends.back();
  const std::size_t frames = std::min(ends.size(), defaults.ends.size());
  std::vector<double> frame_ms;
  for (std::size_t i = 1; i < ends.size(); ++i)
    frame_ms.push_back(1000 * (ends[i] - ends[i - 1]));
  state.SetIterationTime(seconds);
  state.counters["frames"] = double(ends.size());
  state.counters["ratio"] = frames == 0 ? 0 : seconds / defaults.ends[frames - 1];
  state.counters["p99_ms"] = Percentile(frame_ms, 0.99);
  state.counters["worst_ms"] = Percentile(frame_ms, 1);
  state.counters["cut"] = times.cut ? 1 : 0;
}

void AtDefaults(benchmark::State& state, const Court& court) {
  for (auto _ : state)
    Report(state, Defaults(state, court), Defaults(state, court));
}

template <typename T>
void AtEnd(benchmark::State& state, const Court& court, Parameter<T>* parameter, bool maximum) {
  const Times& defaults = Defaults(state, court);
  for (auto _ : state) {
    StateGuard kept{VELTRANE_DATA_DIR};
    *parameter = maximum ? parameter->GetMaximum() : parameter->GetMinimum();
    Report(state, Play(state, court, &defaults), defaults);
  }
}

template <typename T>
void RegisterEnds(const Court& court) {
  for (Parameter<T>* parameter : Parameter<T>::GetParameters()) {
    // A slider of an empty range cannot be moved.
    if (!(parameter->GetMinimum() < parameter->GetMaximum()))
      continue;
    for (const bool maximum : {false, true}) {
      const std::string name = std::string("SliderEnd/") + court.name + "/" + parameter->GetName() +
                               (maximum ? "/max" : "/min");
      benchmark::RegisterBenchmark(name.c_str(), AtEnd<T>, court, parameter, maximum)
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kSecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Court& court : kCourts) {
    benchmark::RegisterBenchmark((std::string("Defaults/") + court.name).c_str(), AtDefaults, court)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    RegisterEnds<float>(court);
    RegisterEnds<int>(court);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
