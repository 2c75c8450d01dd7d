// A frame of 1500 batched circles against an empty frame, both through the real frame loop
// in the same run: the iteration time is the circle frame's, the counters give the ratio to
// the empty frame and the draw calls the circle frame cost.
#include <benchmark/benchmark.h>

#include <chrono>

#include "kit/app/ofmainloop.h"
#include "kit/of.h"

namespace {

constexpr int kCircles = 1500;

class CircleApp : public ofBaseApp {
 public:
  void draw() override {
    ofBackground(255);
    if (!circles) return;
    ofEnableAlphaBlending();
    ofSetColor(20, 40, 200, 200);
    for (int i = 0; i < kCircles; ++i) ofCircle(10 + (i * 37) % 1000, 10 + (i * 53) % 620, 6);
  }
  bool circles = false;
};

double timeFrame(ofMainLoop& loop) {
  auto start = std::chrono::steady_clock::now();
  loop.frame();
  glFinish();  // the GPU's share of the frame counts too
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CirclesAgainstEmptyFrame(benchmark::State& state) {
  ofRunOptions options;
  options.uncapped = true;
  ofSetRunOptions(options);
  ofAppGlutWindow window;
  if (!ofSetupOpenGL(&window, 1024, 640, OF_WINDOW)) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  auto* app = new CircleApp;
  ofMainLoop loop(app);
  loop.start();
  double empty = 0, full = 0;
  int drawCalls = 0;
  for (auto _ : state) {
    app->circles = false;
    empty += timeFrame(loop);
    app->circles = true;
    double seconds = timeFrame(loop);
    drawCalls = ofGetDrawCallCount();
    full += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["ratio_to_empty_frame"] = full / empty;
  state.counters["draw_calls_per_frame"] = drawCalls;
  loop.finish();
}

}  // namespace

BENCHMARK(CirclesAgainstEmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
