#include "app/options.h"

#include <charconv>
#include <filesystem>
#include <limits>

namespace {

// Whole decimal numbers only: no sign, no spaces, no trailing characters.
template <typename T>
bool ParseNumber(const std::string& text, T minimum, T maximum, T& result) {
  if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  T value{};
  const char* end = text.data() + text.size();
  auto [stop, failure] = std::from_chars(text.data(), end, value);
  if (failure != std::errc() || stop != end || value < minimum || value > maximum) return false;
  result = value;
  return true;
}

}  // namespace

bool Options::Parse(int argc, const char* const* argv) {
  error.clear();
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    std::string value;
    bool has_value = false;
    const auto equals = flag.find('=');
    if (flag.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = flag.substr(equals + 1);
      flag.resize(equals);
      has_value = true;
    }
    // Takes the flag's value from "=" or from the next argument.
    auto take = [&](std::string& out) {
      if (!has_value) {
        if (i + 1 >= argc) return false;
        value = argv[++i];
        has_value = true;
      }
      out = value;
      return true;
    };
    auto no_value = [&]() { return !has_value; };
    std::string text;

    if ((flag == "--help" || flag == "-h") && no_value()) {
      help = true;
    } else if (flag == "--version" && no_value()) {
      version = true;
    } else if (flag == "--data") {
      if (!take(data_dir) || data_dir.empty()) return Fail("--data needs a folder");
    } else if (flag == "--seed") {
      if (!take(text) || !ParseNumber(text, 0u, std::numeric_limits<unsigned>::max(), seed)) {
        return Fail("--seed needs a whole number from 0 to 4294967295");
      }
      seeded = true;
    } else if (flag == "--fixed-clock" && no_value()) {
      fixed_clock = true;
    } else if (flag == "--uncapped" && no_value()) {
      uncapped = true;
    } else if (flag == "--frames") {
      if (!take(text) || !ParseNumber(text, 1LL, std::numeric_limits<long long>::max(), frames)) {
        return Fail("--frames needs a whole number of at least 1");
      }
    } else if (flag == "--scene") {
      if (!take(text) || !ParseNumber(text, 0u, 9u, scene)) {
        return Fail("--scene needs a slot from 0 to 9");
      }
    } else if (flag == "--autoplay") {
      if (!has_value) {
        autoplay = Autoplay::kPlayAgain;
      } else if (value == "quit") {
        autoplay = Autoplay::kQuit;
      } else {
        return Fail("--autoplay takes no value or =quit");
      }
    } else if (flag == "--record") {
      if (!take(record_file) || record_file.empty()) return Fail("--record needs a file");
    } else if (flag == "--input") {
      if (!take(input_file) || input_file.empty()) return Fail("--input needs a file");
    } else if (flag == "--screenshot") {
      const auto colon = take(text) ? text.find(':') : std::string::npos;
      long long frame = 0;
      if (colon == std::string::npos || colon + 1 == text.size() ||
          !ParseNumber(text.substr(0, colon), 0LL, std::numeric_limits<long long>::max(), frame)) {
        return Fail("--screenshot needs FRAME:FILE");
      }
      screenshots.emplace_back(frame, text.substr(colon + 1));
    } else if (flag == "--record-audio") {
      if (!take(record_audio_file) || record_audio_file.empty()) {
        return Fail("--record-audio needs a file");
      }
    } else if (flag == "--mute" && no_value()) {
      mute = true;
    } else if (flag == "--fullscreen" && no_value()) {
      fullscreen = true;
    } else if (flag == "--no-draw" && no_value()) {
      no_draw = true;
    } else if (flag == "--list-parameters" && no_value()) {
      list_parameters = true;
    } else if (flag == "--trace" && no_value()) {
      trace = true;
    } else if (flag == "--settings") {
      if (!take(settings_file) || settings_file.empty()) return Fail("--settings needs a file");
    } else if (has_value) {
      return Fail(flag + " takes no value");
    } else {
      return Fail("unknown flag " + flag);
    }
  }
  return true;
}

const std::string& Options::GetError() const { return error; }

bool Options::Fail(const std::string& message) {
  error = "veltrane: " + message;
  return false;
}

std::string Options::Hint() { return "try 'veltrane --help'"; }

std::vector<std::string> Options::DataFolders(const std::string& executable_folder) const {
  if (!data_dir.empty()) return {data_dir};
  const std::filesystem::path beside(executable_folder);
  return {(beside / "data").string(),
          (beside / ".." / "share" / "veltrane").lexically_normal().string()};
}

std::string Options::Usage() {
  return "usage: veltrane [flags]\n"
         "  -h, --help             this text\n"
         "  --version              print the version\n"
         "  --data DIR             read pictures, sounds and the font from DIR (default:\n"
         "                         data/ next to the executable, else ../share/veltrane)\n"
         "  --seed N               seed the random numbers\n"
         "  --fixed-clock          time is exactly frame / 60 seconds\n"
         "  --uncapped             no frame rate cap\n"
         "  --frames N             quit after N frames\n"
         "  --scene N              start at slot N (0 to 9)\n"
         "  --autoplay[=quit]      a bot plays; it answers y at the end, n with =quit\n"
         "  --record FILE          record key and mouse events by frame\n"
         "  --input FILE           replay key and mouse events from FILE\n"
         "  --screenshot FRAME:FILE  save the window at FRAME as a PNG (repeatable)\n"
         "  --record-audio FILE    write the mixed sound as WAV\n"
         "  --mute                 start with no sound output (m turns it on)\n"
         "  --fullscreen           full-screen window\n"
         "  --no-draw              draw only the frames --screenshot asks for (long test runs)\n"
         "  --list-parameters      print every parameter's name, type and value, then exit\n"
         "  --trace                scene changes, the state's checksum and the last frame on stderr\n"
         "  --settings FILE        save and load file of the settings panels\n"
         "                         (default: settings.xml in the user's settings folder)\n"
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
