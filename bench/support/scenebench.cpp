/*
 * Opens the window and sets the run options for scene benchmarks, and measures a scene restart on
 * the wall clock. The window has to be open before a game is built, so MeasureSceneChanges gives
 * up when that fails, leaving the error already set on the state.
 */
#include "bench/support/scenebench.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "kit/of.h"
#include "parameters/constants.h"

bool OpenSceneWindow(benchmark::State& state) {
  ofSetupPlatform();
  ofRunOptions options;
  options.fixedClock = true;
  options.uncapped = true;
  ofSetRunOptions(options);
  ofSetDataPathRoot(VELTRANE_DATA_DIR);
  ofSoundSetMute(true);
  ofAppGlutWindow window;
  window.setDisplayString("rgba double depth alpha samples>=4");
  // Five tries with a second's sleep after each failure, so a missing display costs at least five
  // seconds before the benchmark is skipped.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (ofSetupOpenGL(&window, window_width, window_height, OF_WINDOW))
      return true;
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  state.SkipWithError("no display: run under xvfb-run");
  return false;
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  // Four values at 0.5 give index 2, the third smallest; a fraction of 1 gives index 4, which the
  // min brings back to the last.
  return values[std::min(values.size() - 1, std::size_t(double(values.size()) * fraction))];
}

void MeasureSceneChanges(benchmark::State& state, unsigned slot) {
  if (!OpenSceneWindow(state))
    return;
  ofSeedRandom(1);
  Veltrane::Config config;
  config.first_slot = slot;
  auto* running = new Veltrane(config);
  Veltrane& game = *running;
  ofMainLoop loop(running);
  loop.start();
  std::vector<double> changes;
  for (auto _ : state) {
    while (game.IsTurningPage())
      loop.frame();
    for (int i = 0; i < 60; ++i)
      loop.frame();
    const auto start = std::chrono::steady_clock::now();
    game.RestartScene();
    // Waits for the GL work issued so far, so the time includes carrying out the drawing and not
    // just queueing it.
    glFinish();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    changes.push_back(seconds / kFramePeriod);
    state.SetIterationTime(seconds);
  }
  loop.finish();
  state.counters["change_median_frames"] = Percentile(changes, 0.5);
  state.counters["change_worst_frames"] = Percentile(changes, 1);
}
