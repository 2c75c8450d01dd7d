// Frames of the kit's drawing against an empty frame, both through the real frame loop in
// the same run: the iteration time is the drawing frame's, the counters give the ratio to the
// empty frame and the draw calls the drawing frame cost. One window serves every run of the
// program.
//  - 1500 batched circles; the argument is the radius in pixels: 3 as the practice balls, 6,
//    and 12 where circles stay triangle fans.
//  - The game's see-through pictures, blended: the five tree people and the title grown past
//    the window, drawn whole (argument 0) and only where their texel bands are (1).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/frametiming.h"
#include "kit/app/ofmainloop.h"
#include "kit/graphics/ofshapebatch.h"
#include "kit/graphics/oftexelbands.h"
#include "kit/of.h"

namespace {

constexpr int kCircles = 1500;

// A picture loaded from the game's data, with its bands.
struct SeeThrough {
  explicit SeeThrough(const std::string& file) {
    ofLoadImage(pixels, std::string(VELTRANE_DATA_DIR) + "/" + file);
    texture.loadData(pixels);

    bands = ofTexelBands::measure(pixels.getPixels(), pixels.getWidth(), pixels.getHeight(),
                                  pixels.getNumChannels());
  }
  // Drawn at (x, y) scaled by `scale`, through its bands or not.
  void draw(float x, float y, float scale, bool inBands) const {
    const float w = texture.getWidth() * scale, h = texture.getHeight() * scale;
    const ofVec3f corners[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
    const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    ofQuadPicture picture;
    picture.texture = texture.getTextureId();
    picture.texelsWide = pixels.getWidth();
    picture.texelsHigh = pixels.getHeight();
    picture.bands = inBands && !bands.empty() ? &bands : nullptr;
    ofShapeBatch::texturedQuad(picture, corners, uv);
  }
  ofPixels pixels;
  ofTexture texture;
  ofTexelBands bands;
};

class KitApp : public ofBaseApp {
 public:
  enum class Show { kNothing, kCircles, kPictures };

  void setup() override {
    for (const char* file : {"tree1.png", "tree2.png", "tree3.png", "tree4.png", "tree5.png",
                             "TITLE ivel request.png"})
      pictures.push_back(std::make_unique<SeeThrough>(file));
  }
  void draw() override {
    ofBackground(255);
    ofEnableAlphaBlending();
    if (show == Show::kCircles) {
      ofSetColor(20, 40, 200, 200);
      for (int i = 0; i < kCircles; ++i) {
        ofCircle(10 + (i * 37) % 1000, 10 + (i * 53) % 620, radius);
      }
    }
    if (show == Show::kPictures) {
      // Where the tree people stand once risen, and the title as the first match ends.
      const float left[5] = {870, 785, 706, 596, 490}, top[5] = {157, 201, 272, 273, 334};
      ofSetColor(255, 255, 255);
      for (int k = 0; k < 5; ++k)
        pictures[std::size_t(k)]->draw(left[k], top[k], 1, inBands);
      ofSetColor(255, 255, 255, 200);
      const float scale = 1.5f;
      pictures[5]->draw(512 * (1 - scale), 320 * (1 - scale), scale, inBands);
    }
  }
  Show show = Show::kNothing;
  float radius = 6;
  bool inBands = false;

 private:
  std::vector<std::unique_ptr<SeeThrough>> pictures;
};

struct Window {
  KitApp* app = nullptr;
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
  TimeAgainstEmptyFrames(state, *open.loop, [&open](bool circles) {
    open.app->show = circles ? KitApp::Show::kCircles : KitApp::Show::kNothing;
  });
}

void SeeThroughPicturesAgainstEmptyFrame(benchmark::State& state) {
  Window& open = window();
  if (!open.loop) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  open.app->inBands = state.range(0) != 0;
  TimeAgainstEmptyFrames(state, *open.loop, [&open](bool pictures) {
    open.app->show = pictures ? KitApp::Show::kPictures : KitApp::Show::kNothing;
  });
}

}  // namespace

BENCHMARK(CirclesAgainstEmptyFrame)
    ->Arg(3)
    ->Arg(6)
    ->Arg(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SeeThroughPicturesAgainstEmptyFrame)
    ->Arg(0)
    ->Arg(1)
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
    open.app = new KitApp;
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
