#pragma once

#include <string>
#include <utility>
#include <vector>

// The command line. Parse never exits: it reports what to do, and main acts.
//
//   Options options;
//   if (!options.Parse(argc, argv)) {
//     std::fprintf(stderr, "%s\n%s\n", options.GetError().c_str(), Options::Hint().c_str());
//     return 2;
//   }
class Options {
 public:
  enum class Autoplay { kOff, kPlayAgain, kQuit };

  // Reads argv[1..argc-1]. False on an unknown flag or a bad value; GetError
  // then names it in one line. Values follow their flag as the next argument
  // or after "=".
  bool Parse(int argc, const char* const* argv);
  const std::string& GetError() const;
  // The flags and the keys, for --help.
  static std::string Usage();
  // The line after an error: where to read the usage.
  static std::string Hint();
  // The folders to look for the game's data in, in order: only --data's when given, else
  // data/ beside the executable (the build tree), then ../share/veltrane (an install).
  std::vector<std::string> DataFolders(const std::string& executable_folder) const;

  bool help = false;
  bool version = false;
  // Empty: searched for beside the executable (see DataFolders).
  std::string data_dir;
  bool seeded = false;
  unsigned seed = 0;
  bool fixed_clock = false;
  bool uncapped = false;
  // Quit after this many frames; -1 runs until the game ends.
  long long frames = -1;
  unsigned scene = 0;
  Autoplay autoplay = Autoplay::kOff;
  std::string record_file;
  std::string input_file;
  std::vector<std::pair<long long, std::string>> screenshots;
  std::string record_audio_file;
  bool mute = false;
  bool fullscreen = false;
  // Draw only the frames a screenshot needs.
  bool no_draw = false;
  bool list_parameters = false;
  bool trace = false;
  // Empty: settings.xml in the user's settings folder.
  std::string settings_file;

 private:
  bool Fail(const std::string& message);

  std::string error;
};
