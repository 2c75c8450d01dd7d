#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/veltrane.h"
#include "kit/app/ofrunoptions.h"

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

  // One flag: how it is written, what it takes, its lines in --help and what it sets. The
  // table of them (Flags) drives the parser and the usage; the manual page is checked
  // against it.
  struct Flag {
    // No value; a value after "=" or as the next argument; a value only after "=".
    enum class Kind { kSwitch, kValue, kOptional };
    // A player's flag, or one for testing and recording (listed apart in --help).
    enum class Group { kPlay, kTest };
    const char* name;
    // A short spelling of a switch, or null.
    const char* alias;
    Kind kind;
    Group group;
    // The flag as --help shows it, with its value: "--seed N".
    const char* synopsis;
    // Its --help text, lines separated by '\n'.
    const char* help;
    // The one line (after "veltrane: ") for a missing or bad value.
    const char* bad_value;
    // Stores the value (empty for a switch and for an optional value left out); false when
    // the value is bad.
    bool (*set)(Options& options, const std::string& value);
  };
  static const std::vector<Flag>& Flags();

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
  // data/ beside the executable (the build tree), then ../share/veltrane (an install), then
  // ../share/games/veltrane (Debian's place for games' data).
  std::vector<std::string> DataFolders(const std::string& executable_folder) const;

  bool help = false;
  bool version = false;
  // Empty: searched for beside the executable (see DataFolders).
  std::string data_dir;
  bool seeded = false;
  unsigned seed = 0;
  Autoplay autoplay = Autoplay::kOff;
  std::string record_audio_file;
  bool list_parameters = false;
  // How the frame loop runs: the clock, the cap, the frame limit, screenshots, recorded and
  // replayed input, full screen, drawing only for screenshots.
  ofRunOptions run;
  // How the game starts: the first slot, the trace, the settings file, muted.
  Veltrane::Config game;

 private:
  bool Fail(const std::string& message);

  std::string error;
};
