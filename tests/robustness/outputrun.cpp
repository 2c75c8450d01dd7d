/*
 * Builds the argument list in two steps: the options shared by every output, then the ones that
 * aim the chosen output at file. Only the settings save writes anything here, its input file.
 */
#include "robustness/outputrun.h"

#include <fstream>

#include "robustness/panelclicks.h"

std::vector<std::string> OutputArguments(Output output, const std::filesystem::path& file,
                                         const std::filesystem::path& folder) {
  std::vector<std::string> arguments = {
      "--scene",  "8",  "--autoplay=quit", "--fixed-clock", "--uncapped", "--seed", "1",
      "--frames", "60", "--trace"};
  switch (output) {
    case Output::kScreenshot:
      // Frame 30 lies within the 60 frames played, so the shot falls due before the run ends.
      arguments.insert(arguments.end(),
                       {"--no-draw", "--mute", "--screenshot", "30:" + file.string()});
      break;
    case Output::kSoundRecording:
      arguments.insert(arguments.end(), {"--no-draw", "--record-audio", file.string()});
      break;
    case Output::kInputRecording:
      arguments.insert(arguments.end(), {"--no-draw", "--mute", "--record", file.string()});
      break;
    case Output::kSettingsSave: {
      const std::filesystem::path input = folder / "input.txt";
      // The unnamed stream closes at the end of this statement, so the clicks are written out
      // before the arguments are returned.
      std::ofstream(input) << PanelClicks::OpenAndPress(10, PanelClicks::Button::kSave);
      arguments.insert(arguments.end(),
                       {"--mute", "--settings", file.string(), "--input", input.string()});
      break;
    }
  }
  return arguments;
}
