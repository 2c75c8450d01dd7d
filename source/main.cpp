#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "app/veltrane.h"
#include "autoplay/autoplay.h"
#include "kit/of.h"
#include "kit/utils/oflog.h"
#include "kit/utils/ofoutputfile.h"
#include "kit/utils/ofsettingsfolder.h"
#include "parameters/constants.h"

namespace {

// The executable's own folder, wherever it is started from.
std::string ExecutableFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    executable = std::filesystem::absolute(argv0, error);
  return executable.parent_path().string();
}

// A folder holds the game's data when it has any of its pictures or sounds; single files
// that are missing or broken are reported as they are loaded, and the game goes on.
bool HoldsGameData(const std::string& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string extension = it->path().extension().string();
    if (extension == ".png" || extension == ".wav")
      return true;
  }
  return false;
}

// The first of the folders that holds the data; empty, after one line naming them all, when
// none does.
std::string FindDataFolder(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (HoldsGameData(folder))
      return folder;
  }
  std::string looked;
  for (const std::string& folder : folders)
    looked += (looked.empty() ? "" : ", ") + ofQuoteForMessage(folder);
  ofLogLine("data", "no game data (pictures and sounds) in " + looked);
  return "";
}

// Where the player's settings file is: beside --settings' file, else the user's settings
// folder; empty when there is none.
std::string SettingsFolder(const std::string& settings_file) {
  if (!settings_file.empty()) {
    return std::filesystem::absolute(settings_file).parent_path().string();
  }
  std::string ignored;
  return ofSettingsFolder(ignored);
}

// The first output the command line names that can never be written (a folder, a folder
// that is not there) is told on one line, and false returned. An output that is standard output
// itself (`--record-audio /dev/stdout | sox ...`) gets it to itself: the game's own lines
// would break it.
bool CheckOutputs(const Options& options) {
  std::vector<std::pair<const char*, std::string>> outputs = {
      {"--record", options.run.recordFile},
      {"--record-audio", options.record_audio_file},
      {"--settings", options.game.settings_file}};
  for (const auto& shot : options.run.screenshots)
    outputs.emplace_back("--screenshot", shot.second);
  for (const auto& [flag, path] : outputs) {
    if (path.empty())
      continue;
    const std::string reason = ofOutputFile::check(path);
    if (!reason.empty()) {
      ofLogLine("app",
                std::string(flag) + " cannot write " + ofQuoteForMessage(path) + ": " + reason);
      return false;
    }
    if (ofOutputFile::isStandardOutput(path)) {
      std::cout.setstate(std::ios::badbit);
    }
  }
  return true;
}

// The game with the bot at its side: the bot starts watching once the game is made and
// goes before the game does, when the loop deletes it.
class PlayedByBot : public Veltrane {
 public:
  PlayedByBot(const Veltrane::Config& config, bool play_again)
      : Veltrane(config), bot(*this, play_again) {}

 private:
  Autoplay bot;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!options.Parse(argc, argv)) {
    std::fprintf(stderr, "%s\n%s\n", options.GetError().c_str(), Options::Hint().c_str());
    return 2;
  }
  if (options.help) {
    std::cout << Options::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << "veltrane " << VELTRANE_VERSION << '\n';
    return 0;
  }
  if (options.list_parameters) {
    PrintParameters(std::cout);
    return 0;
  }
  if (!CheckOutputs(options))
    return 2;

  // The process's own settings, once the command line says the game will run and before any
  // thread, window or sound exists: big blocks go back to the system when freed, OpenAL mixes
  // in short periods and keeps its log to itself, ALSA's complaints about a missing sound card
  // are dropped.
  ofSetupPlatform();
  const std::string data_folder = FindDataFolder(options.DataFolders(ExecutableFolder(argv[0])));
  if (data_folder.empty())
    return 1;

  ofRunOptions run = options.run;
  const std::string settings_folder = SettingsFolder(options.game.settings_file);
  if (!settings_folder.empty()) {
    run.gamepadMappingFiles.push_back(
        (std::filesystem::path(settings_folder) / "gamecontrollerdb.txt").string());
  }
  run.gamepadMappingFiles.push_back(
      (std::filesystem::path(data_folder) / "gamecontrollerdb.txt").string());
  ofSetRunOptions(run);
  if (options.seeded)
    ofSeedRandom(options.seed);
  ofSetDataPathRoot(data_folder);
  if (!options.record_audio_file.empty())
    ofSoundRecordTo(options.record_audio_file);
  ofAppGlutWindow window;
  window.setDisplayString("rgba double depth alpha samples>=4");
  window.setIconFile("icon-64.png");
  window.setGrownToDesktop(true);
  ofSetWindowTitle("Veltrane");
  // Without a display the kit has said why, in one line.
  if (!ofSetupOpenGL(&window, window_width, window_height,
                     options.run.fullscreen ? OF_FULLSCREEN : OF_WINDOW)) {
    return 1;
  }
  Veltrane* game =
      options.autoplay == Options::Autoplay::kOff
          ? new Veltrane(options.game)
          : new PlayedByBot(options.game, options.autoplay == Options::Autoplay::kPlayAgain);
  // Every way out (the frame limit, the window closing, ofExit from the ending
  // or the pause) comes back here once the loop has torn the game down.
  return ofRunApp(game, [&options](int status) {
    if (options.game.trace) {
      std::fprintf(stderr, "exit frame %llu\n", static_cast<unsigned long long>(ofGetFrameNum()));
    }
    return status;
  });
}
