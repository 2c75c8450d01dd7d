#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>

#include "parameters/slot.h"

namespace {

// Whole decimal numbers only: no sign, no spaces, no trailing characters.
template <typename T>
bool ParseNumber(const std::string& text, T minimum, T maximum, T& result) {
  if (text.empty() || text.front() == '-' || text.front() == '+')
    return false;
  T value{};
  const char* end = text.data() + text.size();
  auto [stop, failure] = std::from_chars(text.data(), end, value);
  if (failure != std::errc() || stop != end || value < minimum || value > maximum)
    return false;
  result = value;
  return true;
}

constexpr unsigned kMaxSeed = std::numeric_limits<unsigned>::max();
constexpr long long kMaxFrame = std::numeric_limits<long long>::max();

}  // namespace

const std::vector<Options::Flag>& Options::Flags() {
  using Kind = Flag::Kind;
  static const std::vector<Flag> flags = {
      {"--help", "-h", Kind::kSwitch, "-h, --help", "this text", nullptr,
       [](Options& o, const std::string&) { return o.help = true; }},
      {"--version", nullptr, Kind::kSwitch, "--version", "print the version", nullptr,
       [](Options& o, const std::string&) { return o.version = true; }},
      {"--data", nullptr, Kind::kValue, "--data DIR",
       "read pictures, sounds and the font from DIR (default:\n"
       "data/ next to the executable, else ../share/veltrane)",
       "--data needs a folder",
       [](Options& o, const std::string& value) {
         o.data_dir = value;
         return !value.empty();
       }},
      {"--seed", nullptr, Kind::kValue, "--seed N", "seed the random numbers",
       "--seed needs a whole number from 0 to 4294967295",
       [](Options& o, const std::string& value) {
         if (!ParseNumber(value, 0u, kMaxSeed, o.seed))
           return false;
         return o.seeded = true;
       }},
      {"--fixed-clock", nullptr, Kind::kSwitch, "--fixed-clock",
       "time is exactly frame / 60 seconds", nullptr,
       [](Options& o, const std::string&) { return o.run.fixedClock = true; }},
      {"--uncapped", nullptr, Kind::kSwitch, "--uncapped", "no frame rate cap", nullptr,
       [](Options& o, const std::string&) { return o.run.uncapped = true; }},
      {"--frames", nullptr, Kind::kValue, "--frames N", "quit after N frames",
       "--frames needs a whole number of at least 1",
       [](Options& o, const std::string& value) {
         return ParseNumber(value, 1LL, kMaxFrame, o.run.maxFrames);
       }},
      {"--scene", nullptr, Kind::kValue, "--scene N", "start at slot N (0 to 9)",
       "--scene needs a slot from 0 to 9",
       [](Options& o, const std::string& value) {
         return ParseNumber(value, 0u, kSlotCount - 1, o.game.first_slot);
       }},
      {"--autoplay", nullptr, Kind::kOptional, "--autoplay[=quit]",
       "a bot plays; it answers y at the end, n with =quit", "--autoplay takes no value or =quit",
       [](Options& o, const std::string& value) {
         if (value.empty())
           o.autoplay = Autoplay::kPlayAgain;
         if (value == "quit")
           o.autoplay = Autoplay::kQuit;
         return value.empty() || value == "quit";
       }},
      {"--record", nullptr, Kind::kValue, "--record FILE", "record key and mouse events by frame",
       "--record needs a file",
       [](Options& o, const std::string& value) {
         o.run.recordFile = value;
         return !value.empty();
       }},
      {"--input", nullptr, Kind::kValue, "--input FILE", "replay key and mouse events from FILE",
       "--input needs a file",
       [](Options& o, const std::string& value) {
         o.run.inputFile = value;
         return !value.empty();
       }},
      {"--screenshot", nullptr, Kind::kValue, "--screenshot FRAME:FILE",
       "save the window at FRAME as a PNG (repeatable)", "--screenshot needs FRAME:FILE",
       [](Options& o, const std::string& value) {
         const auto colon = value.find(':');
         long long frame = 0;
         if (colon == std::string::npos || colon + 1 == value.size() ||
             !ParseNumber(value.substr(0, colon), 0LL, kMaxFrame, frame)) {
           return false;
         }
         o.run.screenshots.emplace_back(frame, value.substr(colon + 1));
         return true;
       }},
      {"--record-audio", nullptr, Kind::kValue, "--record-audio FILE",
       "write the mixed sound as WAV", "--record-audio needs a file",
       [](Options& o, const std::string& value) {
         o.record_audio_file = value;
         return !value.empty();
       }},
      {"--mute", nullptr, Kind::kSwitch, "--mute", "start with no sound output (m turns it on)",
       nullptr, [](Options& o, const std::string&) { return o.game.mute = true; }},
      {"--fullscreen", nullptr, Kind::kSwitch, "--fullscreen", "full-screen window", nullptr,
       [](Options& o, const std::string&) { return o.run.fullscreen = true; }},
      {"--no-draw", nullptr, Kind::kSwitch, "--no-draw",
       "draw only the frames --screenshot asks for (long test runs)", nullptr,
       [](Options& o, const std::string&) { return o.run.drawOnlyScreenshots = true; }},
      {"--list-parameters", nullptr, Kind::kSwitch, "--list-parameters",
       "print every parameter's name, type and value, then exit", nullptr,
       [](Options& o, const std::string&) { return o.list_parameters = true; }},
      {"--trace", nullptr, Kind::kSwitch, "--trace",
       "scene changes, the state's checksum and the last frame on stderr", nullptr,
       [](Options& o, const std::string&) { return o.game.trace = true; }},
      {"--settings", nullptr, Kind::kValue, "--settings FILE",
       "save and load file of the settings panels\n"
       "(default: settings.xml in the user's settings folder)",
       "--settings needs a file",
       [](Options& o, const std::string& value) {
         o.game.settings_file = value;
         return !value.empty();
       }},
  };
  return flags;
}

bool Options::Parse(int argc, const char* const* argv) {
  error.clear();
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::string value;
    bool has_value = false;
    const auto equals = name.find('=');
    if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
      has_value = true;
    }
    const auto& flags = Flags();
    const auto flag = std::find_if(flags.begin(), flags.end(), [&](const Flag& candidate) {
      return name == candidate.name || (candidate.alias != nullptr && name == candidate.alias);
    });
    if (flag == flags.end()) {
      return Fail(has_value ? name + " takes no value" : "unknown flag " + name);
    }
    if (flag->kind == Flag::Kind::kSwitch && has_value)
      return Fail(name + " takes no value");
    // An optional value is left out, never given empty.
    if (flag->kind == Flag::Kind::kOptional && has_value && value.empty()) {
      return Fail(flag->bad_value);
    }
    if (flag->kind == Flag::Kind::kValue && !has_value) {
      if (i + 1 >= argc)
        return Fail(flag->bad_value);
      value = argv[++i];
    }
    if (!flag->set(*this, value))
      return Fail(flag->bad_value);
  }
  return true;
}

const std::string& Options::GetError() const {
  return error;
}

bool Options::Fail(const std::string& message) {
  error = "veltrane: " + message;
  return false;
}

std::string Options::Hint() {
  return "try 'veltrane --help'";
}

std::vector<std::string> Options::DataFolders(const std::string& executable_folder) const {
  if (!data_dir.empty())
    return {data_dir};
  const std::filesystem::path beside(executable_folder);
  return {(beside / "data").string(),
          (beside / ".." / "share" / "veltrane").lexically_normal().string(),
          (beside / ".." / "share" / "games" / "veltrane").lexically_normal().string()};
}

std::string Options::Usage() {
  // Each help line starts in one column; a synopsis too wide for it keeps two spaces.
  constexpr std::size_t kColumn = 23;
  std::string usage = "usage: veltrane [flags]\n";
  for (const Flag& flag : Flags()) {
    const std::string synopsis = flag.synopsis;
    const std::size_t gap = synopsis.size() < kColumn ? kColumn - synopsis.size() : 2;
    usage += "  " + synopsis + std::string(gap, ' ');
    std::string help = flag.help;
    for (std::size_t newline; (newline = help.find('\n')) != std::string::npos;) {
      usage += help.substr(0, newline + 1) + std::string(2 + kColumn, ' ');
      help.erase(0, newline + 1);
    }
    usage += help + "\n";
  }
  return usage +
         "keys:\n"
         "  LEFT, RIGHT            move your racket; you hit the ball by being near it\n"
         "  Delete                 take the ball out of play (a new one comes)\n"
         "  y, n                   at the end: play again, quit\n"
         "  `                      show or hide the settings panels (drag the sliders with\n"
         "                         the mouse; save and load use the settings file)\n"
         "  r, [, ]                restart the scene, previous scene, next scene\n"
         "  Esc                    pause and ask whether to quit: Enter quits, Esc plays on\n"
         "  m                      mute or unmute\n"
         "  -, =                   master volume down, up (10 % steps, for this run)\n"
         "  F11, Alt+Enter         full screen or window\n"
         "  any other key, a mouse button  leave the opening picture\n"
         "game controller:\n"
         "  stick, d-pad           LEFT, RIGHT\n"
         "  A                      Enter\n"
         "  B, Start               Esc\n"
         "  Y, X                   y, n\n";
}
