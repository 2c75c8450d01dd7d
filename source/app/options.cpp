/*
 * Turns the command line into option fields through one table of flags, which both Parse and Usage
 * walk, so a new entry is accepted and documented at once. Parse separates name from value, checks
 * that the flag's kind allows what was given, then calls the entry's setter, which stores the
 * value and returns false to reject it. The first failure ends parsing with a message for
 * GetError, and flags before it have already been applied. DataFolders then derives the folders to
 * look in from the parsed --data value.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <utility>

#include "app/scenetable.h"
#include "kit/utils/oflog.h"

namespace {

// Whole decimal numbers only: no sign, no spaces, no trailing characters.
template <typename T>
bool ParseNumber(const std::string& text, T minimum, T maximum, T& result) {
  // from_chars accepts a minus for signed types, so "-0" would otherwise pass as frame 0.
  if (text.empty() || text.front() == '-' || text.front() == '+')
    return false;
  T value{};
  const char* end = text.data() + text.size();
  auto [stop, failure] = std::from_chars(text.data(), end, value);
  // A tail such as the x in "12x" leaves stop short of end, and a number too large for T sets
  // failure. In each rejected case result keeps its old value.
  if (failure != std::errc() || stop != end || value < minimum || value > maximum)
    return false;
  result = value;
  return true;
}

// The --seed error text writes this limit out for a 32-bit unsigned, so the two must agree.
constexpr unsigned kMaxSeed = std::numeric_limits<unsigned>::max();
constexpr long long kMaxFrame = std::numeric_limits<long long>::max();

}  // namespace

const std::vector<Options::Flag>& Options::Flags() {
  using Kind = Flag::Kind;
  using Group = Flag::Group;
  // Built once, on the first call. The setters capture nothing and are handed the Options to fill,
  // so one table serves every instance. A switch's setter returns the true it has just assigned
  // and so cannot be rejected; that is why its error text may be null. The order here is also the
  // order in the help.
  static const std::vector<Flag> flags = {
      {"--help", "-h", Kind::kSwitch, Group::kPlay, "-h, --help", "this text", nullptr,
       [](Options& o, const std::string&) { return o.help = true; }},
      {"--version", nullptr, Kind::kSwitch, Group::kPlay, "--version", "print the version", nullptr,
       [](Options& o, const std::string&) { return o.version = true; }},
      {"--scene", nullptr, Kind::kValue, Group::kPlay, "--scene N",
       "start at scene N (0 to 9), with its music", "--scene needs a scene from 0 to 9",
       [](Options& o, const std::string& value) {
         // The limit follows kSlotCount, but the help and error texts spell out 0 to 9 and must be
         // changed with it.
         return ParseNumber(value, 0u, kSlotCount - 1, o.game.first_slot);
       }},
      {"--fullscreen", nullptr, Kind::kSwitch, Group::kPlay, "--fullscreen", "start full screen",
       nullptr, [](Options& o, const std::string&) { return o.run.fullscreen = true; }},
      {"--mute", nullptr, Kind::kSwitch, Group::kPlay, "--mute",
       "start with no sound output (m turns it on)", nullptr,
       [](Options& o, const std::string&) { return o.game.mute = true; }},
      {"--settings", nullptr, Kind::kValue, Group::kPlay, "--settings FILE",
       "the file the settings panels save to and load from\n"
       "(default: ~/.config/veltrane/settings.xml)",
       "--settings needs a file",
       [](Options& o, const std::string& value) {
         // Stored before it is checked; an empty value, as from "--settings=", then makes Parse
         // fail.
         o.game.settings_file = value;
         return !value.empty();
       }},
      {"--data", nullptr, Kind::kValue, Group::kPlay, "--data DIR",
       "read pictures, sounds and the font from DIR\n"
       "(default: data/ beside the program, else\n"
       "../share/veltrane or ../share/games/veltrane)",
       "--data needs a folder",
       [](Options& o, const std::string& value) {
         o.data_dir = value;
         return !value.empty();
       }},
      {"--seed", nullptr, Kind::kValue, Group::kTest, "--seed N",
       "seed the random numbers and noise", "--seed needs a whole number from 0 to 4294967295",
       [](Options& o, const std::string& value) {
         if (!ParseNumber(value, 0u, kMaxSeed, o.seed))
           return false;
         // Keeps "--seed 0" distinct from no seed at all. It is set only once the number has been
         // accepted.
         return o.seeded = true;
       }},
      {"--fixed-clock", nullptr, Kind::kSwitch, Group::kTest, "--fixed-clock",
       "game time is exactly frame / 60 seconds", nullptr,
       [](Options& o, const std::string&) { return o.run.fixedClock = true; }},
      {"--uncapped", nullptr, Kind::kSwitch, Group::kTest, "--uncapped", "no frame rate cap",
       nullptr, [](Options& o, const std::string&) { return o.run.uncapped = true; }},
      {"--frames", nullptr, Kind::kValue, Group::kTest, "--frames N", "quit after N frames",
       "--frames needs a whole number of at least 1",
       [](Options& o, const std::string& value) {
         return ParseNumber(value, 1LL, kMaxFrame, o.run.maxFrames);
       }},
      {"--autoplay", nullptr, Kind::kOptional, Group::kTest, "--autoplay[=quit]",
       "a bot plays; it answers y at the end, n with =quit", "--autoplay takes no value or =quit",
       [](Options& o, const std::string& value) {
         // Empty means the flag stood alone, because Parse turns "--autoplay=" away before calling
         // the setter.
         if (value.empty())
           o.autoplay = Autoplay::kPlayAgain;
         if (value == "quit")
           o.autoplay = Autoplay::kQuit;
         return value.empty() || value == "quit";
       }},
      {"--record", nullptr, Kind::kValue, Group::kTest, "--record FILE",
       "record key and mouse events by frame", "--record needs a file",
       [](Options& o, const std::string& value) {
         o.run.recordFile = value;
         return !value.empty();
       }},
      {"--input", nullptr, Kind::kValue, Group::kTest, "--input FILE",
       "replay key and mouse events from FILE", "--input needs a file",
       [](Options& o, const std::string& value) {
         o.run.inputFile = value;
         return !value.empty();
       }},
      {"--screenshot", nullptr, Kind::kValue, Group::kTest, "--screenshot FRAME:FILE",
       "save the window at FRAME as a PNG (repeatable)", "--screenshot needs FRAME:FILE",
       [](Options& o, const std::string& value) {
         // The first colon divides, so "120:a:b.png" means frame 120 and file "a:b.png". "120:"
         // fails for want of a file and ":a.png" for want of a number.
         const auto colon = value.find(':');
         long long frame = 0;
         if (colon == std::string::npos || colon + 1 == value.size() ||
             !ParseNumber(value.substr(0, colon), 0LL, kMaxFrame, frame)) {
           return false;
         }
         // Each use of the flag appends, so requests stay in command-line order and are not sorted
         // by frame.
         o.run.screenshots.emplace_back(frame, value.substr(colon + 1));
         return true;
       }},
      {"--record-audio", nullptr, Kind::kValue, Group::kTest, "--record-audio FILE",
       "write the mixed sound as WAV", "--record-audio needs a file",
       [](Options& o, const std::string& value) {
         o.record_audio_file = value;
         return !value.empty();
       }},
      {"--no-draw", nullptr, Kind::kSwitch, Group::kTest, "--no-draw",
       "draw only the frames --screenshot asks for", nullptr,
       [](Options& o, const std::string&) { return o.run.drawOnlyScreenshots = true; }},
      {"--list-parameters", nullptr, Kind::kSwitch, Group::kTest, "--list-parameters",
       "print every parameter's name, type and value; exit", nullptr,
       [](Options& o, const std::string&) { return o.list_parameters = true; }},
      {"--trace", nullptr, Kind::kSwitch, Group::kTest, "--trace",
       "scene changes, a checksum of the state and the\n"
       "exit frame on standard error",
       nullptr, [](Options& o, const std::string&) { return o.game.trace = true; }},
  };
  return flags;
}

bool Options::Parse(int argc, const char* const* argv) {
  // Only the message is reset; option fields keep whatever they held before the call.
  error.clear();
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::string value;
    bool has_value = false;
    const auto equals = name.find('=');
    // Only names starting with two dashes are split, at the first equals sign: "--settings=a=b"
    // gives the value "a=b", while "-h=1" stays whole and is an unknown flag.
    if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
      has_value = true;
    }
    // The empty test comes first, so an empty argument is reported here as well.
    if (name.empty() || name[0] != '-') {
      return Fail("unexpected argument '" + ofQuoteForMessage(name) +
                  "': the game takes only flags");
    }
    const auto& flags = Flags();
    const auto flag = std::find_if(flags.begin(), flags.end(), [&](const Flag& candidate) {
      return name == candidate.name || (candidate.alias != nullptr && name == candidate.alias);
    });
    if (flag == flags.end()) {
      return Fail(has_value ? ofQuoteForMessage(name) + " takes no value"
                            : "unknown flag " + ofQuoteForMessage(name));
    }
    // Checking the kind here lets the switch setters ignore their string.
    if (flag->kind == Flag::Kind::kSwitch && has_value)
      return Fail(name + " takes no value");
    // An optional value is left out, never given empty.
    if (flag->kind == Flag::Kind::kOptional && has_value && value.empty()) {
      return Fail(flag->bad_value);
    }
    // The next argument is taken whatever it looks like, so "--settings --mute" names a file
    // "--mute". An optional value must be joined by an equals sign: in "--autoplay quit" the
    // second word is an unexpected argument.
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

// Returns false so that Parse can record the message and leave in one statement.
bool Options::Fail(const std::string& message) {
  error = "veltrane: " + message;
  return false;
}

std::string Options::Hint() {
  return "try 'veltrane --help'";
}

std::vector<std::string> Options::DataFolders(const std::string& executable_folder) const {
  // A folder given by --data is the only candidate, so the usual places are not added behind it.
  if (!data_dir.empty())
    return {data_dir};
  // Normalising works on the text alone, without following links on disk: for "/usr/bin" the
  // second folder becomes "/usr/share/veltrane".
  const std::filesystem::path beside(executable_folder);
  return {(beside / "data").string(),
          (beside / ".." / "share" / "veltrane").lexically_normal().string(),
          (beside / ".." / "share" / "games" / "veltrane").lexically_normal().string()};
}

std::string Options::Usage() {
  // Every help text starts in one column, past the longest synopsis; a left side too long
  // for it has its text on the next line.
  constexpr std::size_t kColumn = 25;
  // The text starts after 2 + 25 columns: "--mute" has 6 characters and gets 19 spaces, while "any
  // other key, a mouse button" has 29 and sends its text to the next line.
  const auto row = [](const std::string& left, std::string text) {
    std::string rows = "  " + left;
    rows += left.size() < kColumn ? std::string(kColumn - left.size(), ' ')
                                  : "\n" + std::string(2 + kColumn, ' ');
    // Each line break in the text is followed by the same 27 spaces. The loop eats the text from
    // the front, which is why it is taken by value.
    for (std::size_t newline; (newline = text.find('\n')) != std::string::npos;) {
      rows += text.substr(0, newline + 1) + std::string(2 + kColumn, ' ');
      text.erase(0, newline + 1);
    }
    return rows + text + "\n";
  };
  std::string usage = "usage: veltrane [flags]\n";
  // The table is walked once for each group, so entries of one group need not stand together in
  // it.
  for (Flag::Group group : {Flag::Group::kPlay, Flag::Group::kTest}) {
    if (group == Flag::Group::kTest)
      usage += "testing and recording:\n";
    for (const Flag& flag : Flags()) {
      if (flag.group == group)
        usage += row(flag.synopsis, flag.help);
    }
  }
  usage += "keys:\n";
  // Unlike the flags, these rows are written by hand, so a changed key must be changed here too.
  for (const auto& [keys, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"LEFT, RIGHT", "move your racket; you hit the ball by being near it"},
           {"Delete", "take the ball out of play (a new one comes)"},
           {"y, n", "at the end: play again, quit"},
           {"`",
            "show or hide the settings panels (drag the\nsliders with the mouse; save and "
            "load use the\nsettings file)"},
           {"r, [, ]", "restart the scene, previous scene, next scene"},
           {"Esc", "pause and ask whether to quit: Enter quits,\nEsc plays on"},
           {"m", "mute or unmute"},
           {"-, =", "master volume down, up (10 % steps, this run)"},
           {"F11, Alt+Enter", "full screen or window"},
           {"any other key, a mouse button", "leave the opening picture"}}) {
    usage += row(keys, text);
  }
  usage += "game controller:\n";
  for (const auto& [control, key] :
       std::initializer_list<std::pair<const char*, const char*>>{{"stick, d-pad", "LEFT, RIGHT"},
                                                                  {"A", "Enter"},
                                                                  {"B, Start", "Esc"},
                                                                  {"Y, X", "y, n"}}) {
    usage += row(control, key);
  }
  return usage;
}
