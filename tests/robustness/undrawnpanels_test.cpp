// A run that skips drawing (--no-draw) replays the same game as one that draws, also when
// its input opens the settings panels, drags a slider, saves and loads: hidden and undrawn
// are not the same thing for the panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "robustness/gamerun.h"
#include "robustness/panelclicks.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

std::string Checksum(const GameRun::Result& result) {
  for (const std::string& line : result.trace) {
    if (line.rfind("checksum ", 0) == 0)
      return line;
  }
  return "no checksum";
}

TEST(UndrawnPanels, AnswerTheSameClicksAsDrawnOnes) {
  TemporaryFolder scratch{"veltrane-undrawn"};
  const fs::path folder = scratch.Path();
  const fs::path input = folder / "input.txt";
  // gravity dragged up, saved, dragged down and loaded back up: the ball flies differently
  // from then on.
  std::ofstream(input) << PanelClicks::OpenAndDrag(10, "gravity", 0.2f, 0.9f)
                       << PanelClicks::OpenAndPress(20, PanelClicks::Button::kSave)
                       << PanelClicks::OpenAndDrag(30, "gravity", 0.9f, 0.1f)
                       << PanelClicks::OpenAndPress(40, PanelClicks::Button::kLoad);
  std::vector<std::string> checksums;
  for (const bool draw : {true, false}) {
    const fs::path settings = folder / (draw ? "drawn.xml" : "undrawn.xml");
    std::vector<std::string> arguments = {
        "--scene",      "2",          "--autoplay",     "--fixed-clock", "--uncapped", "--mute",
        "--seed",       "1",          "--trace",        "--frames",      "300",        "--input",
        input.string(), "--settings", settings.string()};
    if (!draw)
      arguments.push_back("--no-draw");
    const GameRun::Result result = GameRun(folder).Play(arguments);
    ASSERT_EQ(result.status, 0) << result.Describe();
    EXPECT_TRUE(fs::exists(settings)) << "nothing saved " << (draw ? "drawing" : "not drawing");
    checksums.push_back(Checksum(result));
  }
  EXPECT_EQ(checksums[0], checksums[1]);
}

}  // namespace
