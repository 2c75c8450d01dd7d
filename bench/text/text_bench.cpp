// A frame of text against an empty frame, through the real frame loop: twenty lines of
// dialogue as TrueType, the same as bitmap text, and the outlined counter under a world
// scale (its triangles come from the per-glyph cache after the first frame).
#include <benchmark/benchmark.h>

#include "kit/app/ofmainloop.h"
#include "kit/app/ofrunoptions.h"
#include "kit/of.h"
#include "kit/text/fontface.h"

namespace {

enum Content { kEmpty, kTrueType, kBitmap, kShapes };

const char* const kLine = "I've never played anyone like you. Shall we go again?";

class TextApp : public ofBaseApp {
 public:
  explicit TextApp(Content content) : content_(content) {}
  void setup() override {
    font_.loadFont(ofStandInFontFile(), 12);
    counterFont_.loadFont(ofStandInFontFile(), 2, true, false, true, 0, 0);
  }
  void draw() override {
    ofBackground(255);
    ofSetColor(0);
    for (int i = 0; i < 20 && content_ != kShapes && content_ != kEmpty; ++i) {
      if (content_ == kTrueType) {
        font_.drawString(kLine, 20, 30 + i * 30);
      } else {
        ofDrawBitmapString(kLine, 20, 30 + i * 30);
      }
    }
    if (content_ == kShapes) {
      ofSetColor(255, 0, 0);
      ofPushMatrix();
      ofTranslate(512, 320);
      ofScale(42, -53, 1);
      ofScale(1, -1, 1);
      counterFont_.drawStringAsShapes(" 734/1500", -9, -6);
      ofPopMatrix();
    }
  }

 private:
  Content content_;
  ofTrueTypeFont font_;
  ofTrueTypeFont counterFont_;
};

void frames(benchmark::State& state) {
  ofRunOptions options;
  options.uncapped = true;
  ofSetRunOptions(options);
  ofAppGlutWindow window;
  if (!ofSetupOpenGL(&window, 1024, 640, OF_WINDOW)) {
    state.SkipWithError("no display");
    return;
  }
  ofMainLoop loop(new TextApp(static_cast<Content>(state.range(0))));
  loop.start();
  for (auto _ : state)
    loop.frame();
  state.counters["draw_calls_per_frame"] = ofGetDrawCallCount();
  loop.finish();
}

}  // namespace

BENCHMARK(frames)
    ->ArgName("content")
    ->Arg(kEmpty)
    ->Arg(kTrueType)
    ->Arg(kBitmap)
    ->Arg(kShapes)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
