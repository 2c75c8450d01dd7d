// A broken data file of each kind the game reads, each in turn missing, empty, cut in half and
// replaced by noise: the bot still plays to the end, standard error names the file on one
// line, and the file is left as it was.
//
// A run starts at the first slot whose scene reads the file and plays from there to the end:
// the frames before it never touch the file, so they would only repeat the clean
// playthroughs. The hit sound's missing and garbage rows start two rally scenes before the
// end, so the file is read by two scenes in turn; the font is read twice by the first card
// that uses it. The settings file is read when the panels' load button is pressed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "robustness/gamerun.h"
#include "robustness/panelclicks.h"
#include "settings/settingspanels.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

enum class Fault { kMissing, kEmpty, kTruncated, kGarbage };

struct FaultCase {
  const char* name;
  // A data file, or "" for the settings file.
  const char* file;
  Fault fault;
  unsigned first_slot;
};

// Test names and failure messages show the row's name, not its bytes.
void PrintTo(const FaultCase& row, std::ostream* out) {
  *out << row.name;
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Noise of the same length, the same on every run.
std::string Garbage(std::size_t size) {
  std::mt19937 random(20240611);
  std::string bytes(size, '\0');
  for (char& byte : bytes)
    byte = char(random() & 0xff);
  return bytes;
}

void Break(const fs::path& path, Fault fault) {
  const std::string whole = Bytes(path);
  switch (fault) {
    case Fault::kMissing:
      fs::remove(path);
      break;
    case Fault::kEmpty:
      Write(path, "");
      break;
    case Fault::kTruncated:
      Write(path, whole.substr(0, whole.size() / 2));
      break;
    case Fault::kGarbage:
      Write(path, Garbage(std::max<std::size_t>(whole.size(), 4096)));
      break;
  }
}

const FaultCase kCases[] = {
    {"PictureMissing", "tree bg.png", Fault::kMissing, 8},
    {"PictureEmpty", "tree bg.png", Fault::kEmpty, 8},
    {"PictureTruncated", "tree bg.png", Fault::kTruncated, 8},
    {"PictureGarbage", "tree bg.png", Fault::kGarbage, 8},
    {"SoundMissing", "hit.wav", Fault::kMissing, 4},
    {"SoundEmpty", "hit.wav", Fault::kEmpty, 8},
    {"SoundTruncated", "hit.wav", Fault::kTruncated, 8},
    {"SoundGarbage", "hit.wav", Fault::kGarbage, 4},
    {"FontMissing", "UbuntuMono-R.ttf", Fault::kMissing, 7},
    {"FontEmpty", "UbuntuMono-R.ttf", Fault::kEmpty, 7},
    {"FontTruncated", "UbuntuMono-R.ttf", Fault::kTruncated, 7},
    {"FontGarbage", "UbuntuMono-R.ttf", Fault::kGarbage, 7},
    {"SettingsMissing", "", Fault::kMissing, 8},
    {"SettingsEmpty", "", Fault::kEmpty, 8},
    {"SettingsTruncated", "", Fault::kTruncated, 8},
    {"SettingsGarbage", "", Fault::kGarbage, 8},
};

class DataFault : public ::testing::TestWithParam<FaultCase> {
 protected:
  TemporaryFolder scratch{"veltrane-fault"};
  const fs::path folder = scratch.Path();
};

TEST_P(DataFault, NamesTheFileOnceAndPlaysToTheEnd) {
  const FaultCase& row = GetParam();
  const fs::path data = folder / "data";
  fs::copy(VELTRANE_DATA_DIR, data, fs::copy_options::recursive);
  std::vector<std::string> arguments = {"--data",        data.string(), "--autoplay=quit",
                                        "--fixed-clock", "--uncapped",  "--mute",
                                        "--seed",        "1",           "--trace"};
  arguments.insert(arguments.end(), {"--scene", std::to_string(row.first_slot)});
  // The settings rows draw the panels they click, as a player sees them; every other row needs
  // no pictures on screen.
  if (!std::string(row.file).empty())
    arguments.push_back("--no-draw");

  fs::path broken = data / row.file;
  std::string named = row.file;
  if (named.empty()) {
    broken = folder / "settings.xml";
    named = broken.string();
    // A file the game itself saved, so a cut lands inside real entries.
    SettingsPanels panels;
    panels.Setup(broken.string());
    ASSERT_TRUE(panels.Save());
    const fs::path input = folder / "input.txt";
    std::ofstream(input) << PanelClicks::OpenAndPress(10, PanelClicks::Button::kLoad);
    arguments.insert(arguments.end(), {"--settings", broken.string(), "--input", input.string()});
  }
  Break(broken, row.fault);
  const bool existed = fs::exists(broken);
  const std::string left = existed ? Bytes(broken) : std::string();

  const GameRun::Result result = GameRun(folder).Play(arguments);

  ASSERT_EQ(result.status, 0) << result.Describe();
  EXPECT_TRUE(result.ReachedTheEnd()) << result.Describe();
  EXPECT_TRUE(result.PlayedInOrderFrom(row.first_slot)) << result.Describe();
  EXPECT_EQ(fs::exists(broken), existed);
  if (existed) {
    EXPECT_TRUE(Bytes(broken) == left) << broken << " was changed";
  }
  for (const std::string& message : result.messages) {
    EXPECT_NE(message.find(named), std::string::npos)
        << "a line not about " << named << ": " << message;
  }
  EXPECT_EQ(result.messages.size(), 1u) << result.Describe();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DataFault, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
