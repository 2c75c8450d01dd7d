// Where the settings folder is, from the variables the XDG rules name: an empty or relative
// variable counts as unset, and without a home there is none.
#include "kit/utils/ofsettingsfolder.h"

#include <gtest/gtest.h>

#include <string>

#include "support/environmentguard.h"

namespace {

// One row: the three variables going in, and the two folders expected out.
struct Environment {
  const char* name;
  const char* home;  // nullptr: unset
  const char* config_home;
  const char* data_home;
  const char* settings;  // "" when there is no folder
  const char* old_settings;
};

class SettingsFolder : public ::testing::TestWithParam<Environment> {};

TEST_P(SettingsFolder, FollowsTheXdgRules) {
  const Environment& c = GetParam();
  // Names every variable the rows change, and lives until both lookups are done.
  EnvironmentGuard environment({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
  // Keeps unset apart from set but empty, which getenv reports differently (null against an empty
  // string). The Defaults and Empty rows cover both and expect the same folders.
  const auto put = [](const char* name, const char* value) {
    if (value == nullptr)
      EnvironmentGuard::Unset(name);
    else
      EnvironmentGuard::Set(name, value);
  };
  put("HOME", c.home);
  put("XDG_CONFIG_HOME", c.config_home);
  put("XDG_DATA_HOME", c.data_home);
  std::string problem;
  EXPECT_EQ(ofSettingsFolder(problem), c.settings);
  // A problem must be reported exactly when no folder is found: EmptyHome expects "", so the right
  // side is false and the text must not be empty.
  EXPECT_EQ(problem.empty(), *c.settings != '\0') << problem;
  // Otherwise a message from the first lookup could pass for one from the second.
  problem.clear();
  EXPECT_EQ(ofOldSettingsFolder(problem), c.old_settings);
  EXPECT_EQ(problem.empty(), *c.old_settings != '\0') << problem;
}

// In the Set row "/dat/" gives "/dat/veltrane", so a trailing slash is not doubled. NoHomeButSet
// shows that absolute variables need no home. Each row's name ends a test name, so it must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Xdg, SettingsFolder,
    ::testing::Values(
        Environment{"Defaults", "/home/ann", nullptr, nullptr, "/home/ann/.config/veltrane",
                    "/home/ann/.local/share/veltrane"},
        Environment{"Set", "/home/ann", "/cfg", "/dat/", "/cfg/veltrane", "/dat/veltrane"},
        Environment{"Empty", "/home/ann", "", "", "/home/ann/.config/veltrane",
                    "/home/ann/.local/share/veltrane"},
        Environment{"Relative", "/home/ann", "cfg", "./dat", "/home/ann/.config/veltrane",
                    "/home/ann/.local/share/veltrane"},
        Environment{"NoHomeButSet", "", "/cfg", "/dat", "/cfg/veltrane", "/dat/veltrane"},
        Environment{"EmptyHome", "", nullptr, nullptr, "", ""},
        Environment{"RelativeHome", "ann", "", "", "", ""},
        Environment{"UnsetHome", nullptr, nullptr, nullptr, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
