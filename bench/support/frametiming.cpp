/*
 * Times frames on the steady clock in layers: one call of the loop, the mean of a run of like
 * frames, and a benchmark that alternates empty and scene runs to set one against the other.
 */
#include "bench/support/frametiming.h"

#include <chrono>

#include "kit/graphics/ofgraphics.h"

double TimeFrame(ofMainLoop& loop, bool* running) {
  const auto start = std::chrono::steady_clock::now();
  const bool more = loop.frame();
  if (running != nullptr)
    *running = more;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TimeFramesAlike(ofMainLoop& loop, int count) {
  // Untimed: with a count of 4 the loop runs five frames and the mean covers the last four.
  loop.frame();
  double seconds = 0;
  for (int i = 0; i < count; ++i)
    seconds += TimeFrame(loop);
  return seconds / count;
}

void TimeAgainstEmptyFrames(benchmark::State& state, ofMainLoop& loop,
                            const std::function<void(bool)>& show) {
  double empty = 0, scene = 0;
  for (auto _ : state) {
    show(false);
    empty += TimeFramesAlike(loop, kFramesAlike);
    show(true);
    const double seconds = TimeFramesAlike(loop, kFramesAlike);
    scene += seconds;
    state.SetIterationTime(seconds);
  }
  // Both sums hold one mean per iteration, so the iteration count cancels out.
  state.counters["ratio_to_empty_frame"] = scene / empty;
  state.counters["empty_frame_ms"] = empty / double(state.iterations()) * 1000;
  state.counters["draw_calls_per_frame"] = ofGetDrawCallCount();
}
