// Folders the game may not write to: it says so on one line when the player saves, changes
// nothing there, plays on to the end, and ends with status 1 since the save was lost. Runs
// as an unprivileged user, since root writes through any permission bits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "robustness/gamerun.h"
#include "robustness/panelclicks.h"
#include "settings/settingspanels.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kReadOnlyFile =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// Every file below the folder with its bytes.
std::set<std::pair<std::string, std::string>> Contents(const fs::path& folder) {
  std::set<std::pair<std::string, std::string>> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    if (entry.is_regular_file())
      bytes << in.rdbuf();
    contents.emplace(entry.path().string(), bytes.str());
  }
  return contents;
}

void MakeReadOnly(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry.path(), entry.is_directory() ? kReadOnlyFolder : kReadOnlyFile);
  }
  fs::permissions(folder, kReadOnlyFolder);
}

class ReadOnly : public ::testing::Test {
 protected:
  void SetUp() override {
    // The other user reaches what is inside, and writes only to its home.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    home = folder / "home";
    fs::create_directories(home);
    fs::permissions(home, fs::perms::all);
    std::ofstream(folder / "input.txt")
        << PanelClicks::OpenAndPress(10, PanelClicks::Button::kSave);
  }
  void TearDown() override {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_directory())
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }
  }

  GameRun Run() {
    GameRun run(folder);
    run.AsNobody().Environment("HOME", home.string()).Environment("XDG_CACHE_HOME", home.string());
    return run;
  }

  TemporaryFolder scratch{"veltrane-readonly"};
  const fs::path folder = scratch.Path();
  fs::path home;
};

TEST_F(ReadOnly, DataAndSettingsFoldersStayAsTheyWere) {
  const fs::path data = folder / "data";
  fs::copy(VELTRANE_DATA_DIR, data, fs::copy_options::recursive);
  const fs::path settings_folder = folder / "settings";
  fs::create_directories(settings_folder);
  const fs::path settings = settings_folder / "settings.xml";
  SettingsPanels panels;
  panels.Setup(settings.string());
  ASSERT_TRUE(panels.Save());
  MakeReadOnly(data);
  MakeReadOnly(settings_folder);
  const auto data_before = Contents(data);
  const auto settings_before = Contents(settings_folder);

  const GameRun::Result result =
      Run().Play({"--data", data.string(), "--settings", settings.string(), "--input",
                  (folder / "input.txt").string(), "--scene", "8", "--autoplay=quit",
                  "--fixed-clock", "--uncapped", "--mute", "--seed", "1", "--trace"});

  ASSERT_EQ(result.status, 1) << result.Describe();
  EXPECT_TRUE(result.PlayedInOrderFrom(8)) << result.Describe();
  EXPECT_TRUE(result.ReachedTheEnd()) << result.Describe();
  ASSERT_EQ(result.messages.size(), 1u) << result.Describe();
  EXPECT_NE(result.messages[0].find(settings.string()), std::string::npos) << result.messages[0];
  EXPECT_TRUE(Contents(data) == data_before) << "the data folder changed";
  EXPECT_TRUE(Contents(settings_folder) == settings_before) << "the settings folder changed";
}

// No --settings: the settings would go to the user's settings folder, which cannot be made,
// so nothing is saved anywhere.
TEST_F(ReadOnly, NoUserSettingsFolder) {
  const fs::path shared = folder / "share";
  fs::create_directories(shared);
  MakeReadOnly(shared);
  const fs::path here = folder / "here";
  fs::create_directories(here);
  fs::permissions(here, fs::perms::all);

  const GameRun::Result result =
      Run()
          .Environment("XDG_CONFIG_HOME", shared.string())
          .WorkingFolder(here)
          .Play({"--input", (folder / "input.txt").string(), "--scene", "9", "--autoplay=quit",
                 "--fixed-clock", "--uncapped", "--mute", "--seed", "1", "--trace"});

  ASSERT_EQ(result.status, 1) << result.Describe();
  EXPECT_TRUE(result.ReachedTheEnd()) << result.Describe();
  ASSERT_EQ(result.messages.size(), 1u) << result.Describe();
  EXPECT_NE(result.messages[0].find("settings"), std::string::npos) << result.messages[0];
  EXPECT_TRUE(fs::is_empty(shared)) << "something was made in the read-only folder";
  // Never in the folder the game was started from: that may be anyone's.
  EXPECT_TRUE(fs::is_empty(here)) << "the save went to the working folder";
}

}  // namespace
