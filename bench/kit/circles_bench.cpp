// A frame of 1500 batched circles against an empty frame, both through the real frame loop
// in the same run: the iteration time is the circle frame's, the counters give the ratio to
// the empty frame and the draw calls the circle frame cost. The argument is the radius in
// pixels: 3 as the practice balls, 6, and 12 where circles stay triangle fans. One window
// serves every run of the program.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/frametiming.h"
#include "kit/app/ofmainloop.h"
#include "kit/of.h"

namespace {

constexpr int kCircles = 1500;

class CircleApp : public ofBaseApp {
 public:
  void draw() override {
    ofBackground(255);
    if (!circles)
      return;
    ofEnableAlphaBlending();
    ofSetColor(20, 40, 200, 200);
    for (int i = 0; i < kCircles; ++i) {
      ofCircle(10 + (i * 37) % 1000, 10 + (i * 53) % 620, radius);
    }
  }
  bool circles = false;
  float radius = 6;
};

struct Window {
  CircleApp* app = nullptr;
  std::unique_ptr<ofMainLoop> loop;
};

Window& window() {
  static Window open;
  return open;
}

void CirclesAgainstEmptyFrame(benchmark::State& state) {
  Window& open = window();
  if (!open.loop) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  open.app->radius = static_cast<float>(state.range(0));
  TimeAgainstEmptyFrames(state, *open.loop, [&open](bool circles) { open.app->circles = circles; });
}

}  // namespace

BENCHMARK(CirclesAgainstEmptyFrame)
    ->Arg(3)
    ->Arg(6)
    ->Arg(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  ofRunOptions options;
  options.uncapped = true;
  ofSetRunOptions(options);
  ofAppGlutWindow glutWindow;
  Window& open = window();
  if (ofSetupOpenGL(&glutWindow, 1024, 640, OF_WINDOW)) {
    open.app = new CircleApp;
    open.loop = std::make_unique<ofMainLoop>(open.app);
    if (!open.loop->start())
      open.loop.reset();
  }
  benchmark::RunSpecifiedBenchmarks();
  if (open.loop)
    open.loop->finish();
  benchmark::Shutdown();
  return 0;
}
