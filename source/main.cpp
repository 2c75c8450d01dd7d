#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/autoplay.h"
#include "app/options.h"
#include "app/veltrane.h"
#include "kit/of.h"
#include "parameters/constants.h"

namespace {

// data/ beside the executable, wherever it is started from.
std::string DefaultDataFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) executable = std::filesystem::absolute(argv0, error);
  return (executable.parent_path() / "data").string();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!options.Parse(argc, argv)) {
    std::fprintf(stderr, "%s\n%s", options.GetError().c_str(), Options::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::cout << Options::Usage();
    return 0;
  }
  if (options.list_parameters) {
    PrintParameters(std::cout);
    return 0;
  }

  ofRunOptions run;
  run.fixedClock = options.fixed_clock;
  run.uncapped = options.uncapped;
  run.maxFrames = options.frames;
  run.screenshots = options.screenshots;
  run.recordFile = options.record_file;
  run.inputFile = options.input_file;
  run.fullscreen = options.fullscreen;
  run.drawOnlyScreenshots = options.no_draw;
  ofSetRunOptions(run);
  if (options.seeded) ofSeedRandom(options.seed);
  ofSetDataPathRoot(options.data_dir.empty() ? DefaultDataFolder(argv[0]) : options.data_dir);
  if (!options.record_audio_file.empty()) ofSoundRecordTo(options.record_audio_file);
  ofAppGlutWindow window;
  window.setDisplayString("rgba double depth alpha samples>=4");
  // Without a display the kit has said why, in one line.
  if (!ofSetupOpenGL(&window, window_width, window_height,
                     options.fullscreen ? OF_FULLSCREEN : OF_WINDOW)) {
    return 1;
  }
  Veltrane::Config config;
  config.first_slot = options.scene;
  config.trace = options.trace;
  config.settings_file = options.settings_file;
  config.mute = options.mute;
  auto* game = new Veltrane(config);
  std::unique_ptr<Autoplay> bot;
  if (options.autoplay != Options::Autoplay::kOff) {
    bot = std::make_unique<Autoplay>(*game, options.autoplay == Options::Autoplay::kPlayAgain);
  }
  // Every way out (the frame limit, the window closing, ofExit from the ending
  // or the pause) comes back here once the loop has torn the game down.
  const int status = ofRunApp(game);
  if (options.trace) {
    std::fprintf(stderr, "exit frame %llu\n", static_cast<unsigned long long>(ofGetFrameNum()));
  }
  return status;
}
