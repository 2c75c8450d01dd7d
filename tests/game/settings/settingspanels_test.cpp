/*
 * Drives the settings panels without drawing them: builds a slider per parameter, writes the
 * values to an XML file and reads them back. Parameters are global, so a test sets them, saves or
 * loads through a SettingsPanels, and often compares a printed listing from before with one from
 * after. Setup comes first, as it fixes the file that Load and Save use. Messages on stderr are
 * captured and counted, since one line per problem is part of the behaviour. Files go to temporary
 * folders, and the tests of the default place point the environment variables there.
 */
#include "settings/settingspanels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "game/settings/settingspanelstestpeer.h"
#include "kit/utils/utils.h"
#include "kit/xml/xml.h"
#include "parameters/constants.h"
#include "support/environmentguard.h"
#include "support/stateguard.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Two equal listings stand for "no printed parameter changed", which spares the tests a comparison
// per parameter.
std::string Listing() {
  std::ostringstream out;
  PrintParameters(out);
  return out.str();
}

// Counts line ends, so a message counts only once it is closed by a newline.
int Lines(const std::string& text) {
  return int(std::count(text.begin(), text.end(), '\n'));
}

// Members are built in the order they are declared: folder needs scratch, and file needs folder.
// The guard comes first and is therefore destroyed last, after the folder has gone.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ofClockReset(); }

  // The unnamed stream closes at the end of the statement, so the text is in the file before a
  // panel reads it.
  void Write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
  // A file that cannot be opened reads as an empty string; FilesThatCannotBeUsedLoseNothing relies
  // on this to tell that there was no old file.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Name and value go in unescaped, so a test can put raw control characters into the file.
  static std::string Entry(const std::string& name, const std::string& value) {
    return "<parameter name=\"" + name + "\">" + value + "</parameter>";
  }

  StateGuard kept;
  TemporaryFolder scratch{"settingstest"};
  const fs::path folder = scratch.Path();
  const std::string file = (folder / "settings.xml").string();
};

TEST_F(SettingsTest, PanelsHoldASliderPerParameterWithinTheWindow) {
  SettingsPanels panels;
  panels.Setup(file);
  ofxPanel& floats = SettingsPanelsTestPeer::FloatPanel(panels);
  ofxPanel& ints = SettingsPanelsTestPeer::IntPanel(panels);
  EXPECT_EQ(floats.getName(), "float parameters");
  EXPECT_EQ(ints.getName(), "int parameters");
  EXPECT_EQ(floats.getPosition(), ofPoint(10, 10));
  // The second panel's place follows from the first one's width, with one pixel left between them.
  EXPECT_EQ(ints.getPosition(), ofPoint(10 + floats.getWidth() + 1, 10));
  struct Expected {
    ofxPanel& panel;
    std::vector<std::string> names;
  } panels_and_names[] = {{floats, {}}, {ints, {}}};
  for (auto* parameter : Parameter<float>::GetParameters()) {
    panels_and_names[0].names.push_back(parameter->GetName());
  }
  for (auto* parameter : Parameter<int>::GetParameters()) {
    panels_and_names[1].names.push_back(parameter->GetName());
  }
  // 38 and 8 make the 46 entries that SavingWritesAWholeDocumentOfItsOwn expects in a saved file.
  ASSERT_EQ(panels_and_names[0].names.size(), 38u);
  ASSERT_EQ(panels_and_names[1].names.size(), 8u);
  for (const Expected& expected : panels_and_names) {
    // Has to stop the test on a mismatch, because the loop below indexes names by control number.
    ASSERT_EQ(expected.panel.getNumControls(), int(expected.names.size()));
    for (int i = 0; i < expected.panel.getNumControls(); ++i) {
      ofxBaseGui* control = expected.panel.getControl(i);
      EXPECT_EQ(control->getName(), expected.names[std::size_t(i)]);
      EXPECT_EQ(control->getWidth(), 200);
      EXPECT_EQ(control->getHeight(), 16);
    }
    EXPECT_LE(expected.panel.getPosition().y + expected.panel.getHeight(), 640)
        << expected.panel.getName() << ": every slider can be reached";
  }
  EXPECT_LE(ints.getPosition().x + ints.getWidth(), 1024);
}

TEST_F(SettingsTest, SaveThenLoadRestoresEveryValue) {
  SettingsPanels panels;
  std::string saved;
  {
    // Lives only in this block: when it ends the changed values are gone, so the load below has to
    // bring them back from the file.
    const StateGuard defaults_after_saving;
    court_length = 30;
    court_height = 5;  // by hand, and kept although court_length is loaded too
    racket_speed = 2.5f;
    gravity = -2;
    max_balls = 1000;
    box2d_position_iterations = 7;
    IntroductionModelParameters::create_delay = 0.5f;
    saved = Listing();
    panels.Setup(file);
    // The capture runs on past the block, so the save and the load must both be silent.
    CaptureStderr();
    ASSERT_TRUE(panels.Save());
  }
  // Without this check a load that did nothing could pass, as the values might never have been
  // reset.
  ASSERT_NE(Listing(), saved);
  ASSERT_TRUE(panels.Load());
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(Listing(), saved);
  EXPECT_NE(Read(file).find("name=\"IntroductionModel::create_delay\""), std::string::npos);

  // The load put 5 into court_height; setting its input afterwards must recompute it rather than
  // leave the 5 pinned.
  court_length = 20;
  EXPECT_FLOAT_EQ(float(court_height), 12.5f) << "a loaded value follows its inputs again";
}

// The save writes a document of its own: a file that holds anything else is kept aside
// byte for byte (never overwriting one kept before), a file of ours keeps its permissions,
// and what a killed save left behind goes at the next one.
TEST_F(SettingsTest, SavingWritesAWholeDocumentOfItsOwn) {
  // The first text has our root element followed by a foreign one, the second is well-formed XML
  // with another root. Both count as foreign.
  const std::string foreign[] = {
      "<parameters>" + Entry("racket_speed", "1") + "</parameters><notes>mine</notes>",
      "<?xml version=\"1.0\"?><config><window width=\"3\"/></config>",
  };
  // Occupies the plain .bad name in advance, so the files kept aside below need numbered names.
  Write("earlier");
  fs::copy_file(file, file + ".bad");
  const fs::path stale = folder / ".settings.xml.tmp-999999999-AbCdEf";
  std::ofstream(stale) << "<parameters>";
  racket_speed = 3;
  SettingsPanels panels;
  panels.Setup(file);
  for (int i = 0; i < 2; ++i) {
    // Overwrites what the previous round saved, so that each save meets a foreign file.
    Write(foreign[i]);
    CaptureStderr();
    ASSERT_TRUE(panels.Save());
    EXPECT_EQ(Lines(GetCapturedStderr()), 1) << "the file kept aside is named";
    // With .bad taken, round 0 goes to .bad.2 and round 1 to .bad.3.
    EXPECT_EQ(Read(file + ".bad." + std::to_string(i + 2)), foreign[i]);
  }
  EXPECT_EQ(Read(file + ".bad"), "earlier");
  EXPECT_FALSE(fs::exists(stale));
  const std::string text = Read(file);
  EXPECT_EQ(text.find("notes"), std::string::npos);
  // First and last position agree when the tag occurs once; pushTag below proves that it is there.
  EXPECT_EQ(text.find("<parameters>"), text.rfind("<parameters>")) << "one root element";
  ofxXmlSettings xml(file);
  ASSERT_TRUE(xml.pushTag("parameters"));
  EXPECT_EQ(xml.getNumTags("parameter"), 46) << "one entry per slider, no duplicates";

  // Narrower than a new file usually gets, so a replacement that forgot to copy the permissions
  // would show.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  CaptureStderr();
  ASSERT_TRUE(panels.Save());
  EXPECT_EQ(GetCapturedStderr(), "") << "a file of ours is replaced without a word";
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

// A load reads the file once: each entry is found by name, a name saved twice is told once,
// and every line quotes a short, printable piece of what the file says.
TEST_F(SettingsTest, LoadTellsEachProblemOnceAndShortly) {
  // A name of 1,048,576 letters ending in an unprintable character: quoted whole, it would break
  // the length limit below.
  const std::string long_name = std::string(1 << 20, 'n') + "\x01";
  Write("<parameters>" + Entry("racket_speed", "2") + Entry("racket_speed", "9") +
        Entry("racket_speed", "8") + Entry(long_name, "1") +
        Entry("friction", std::string(1 << 20, '7') + "x") + "</parameters>");
  SettingsPanels panels;
  panels.Setup(file);
  CaptureStderr();
  // Bad entries do not make a load fail; it returns false only when the file as a whole is of no
  // use.
  ASSERT_TRUE(panels.Load());
  const std::string errors = GetCapturedStderr();
  // One line for the repeated racket_speed, one for the unknown long name and one for friction,
  // whose digits end in an x.
  EXPECT_EQ(Lines(errors), 3) << errors.substr(0, 1000);
  EXPECT_LT(errors.size(), 600u) << errors.substr(0, 1000);
  EXPECT_NE(errors.find("racket_speed is saved 3 times"), std::string::npos)
      << errors.substr(0, 1000);
  EXPECT_FLOAT_EQ(float(racket_speed), 2) << "the first entry is used";
}

TEST_F(SettingsTest, BadEntriesAreIgnoredOneLineEach) {
  struct Case {
    const char* what;
    std::string entry;
  } cases[] = {
      {"unknown name", Entry("racket_weight", "3")},
      {"not a slider", Entry("view_matrix", "1")},
      {"not a number", Entry("friction", "slippery")},
      {"not a whole number", Entry("max_balls", "3.5")},
      {"not finite", Entry("gravity", "nan")},
      {"above the range", Entry("racket_speed", "11")},
      {"below the range", Entry("angular_velocity", "-100.5")},
      {"read-only", Entry("window_width", "800")},
  };
  SettingsPanels panels;
  panels.Setup(file);
  for (const Case& test : cases) {
    // Made anew in each round, so one case's values do not reach the next.
    const StateGuard defaults_again;
    const std::string before = Listing();
    // The good entry comes after the bad one, which shows that reading goes on past the problem.
    Write("<parameters>" + test.entry + Entry("low_hit_mean", "20") + "</parameters>");
    CaptureStderr();
    EXPECT_TRUE(panels.Load()) << test.what;
    std::string errors = GetCapturedStderr();
    EXPECT_EQ(Lines(errors), 1) << test.what << ": " << errors;
    EXPECT_FLOAT_EQ(float(low_hit_mean), 20) << test.what << ": the good entry still loads";
    // Back to the value it had when the listing was taken, so the comparison sees only what the
    // bad entry did.
    low_hit_mean = 13;
    EXPECT_EQ(Listing(), before) << test.what;
  }
}

TEST_F(SettingsTest, FilesThatCannotBeUsedLoseNothing) {
  // An ordinary file where a folder is needed fails for any user, while a folder without write
  // permission would not stop root.
  const std::string blocker = (folder / "not a folder").string();
  std::ofstream(blocker) << "x";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string path;
    bool saves;
    // A missing file is told by the load alone, so 1. A corrupt one is told by the load and again
    // when the save sets it aside, so 2.
    int stderr_lines;  // load and save together
  } cases[] = {
      {"missing", [] {}, file, true, 1},
      {"corrupt", [this] { Write("<parameters><parameter name=\"friction\">0.5"); }, file, true, 2},
      {"folder cannot be written", [] {}, blocker + "/settings.xml", false, 2},
  };
  for (const Case& test : cases) {
    // The cases share one folder. A .bad left over would push the next kept file to a numbered
    // name.
    fs::remove(file);
    fs::remove(file + ".bad");
    test.make();
    const std::string old = Read(test.path);
    // Set by hand, so a failed load that fell back to defaults would change the listing.
    racket_speed = 4;
    const std::string before = Listing();
    SettingsPanels panels;
    panels.Setup(test.path);
    CaptureStderr();
    EXPECT_FALSE(panels.Load()) << test.what;
    EXPECT_EQ(Listing(), before) << test.what;
    EXPECT_EQ(panels.Save(), test.saves) << test.what;
    std::string errors = GetCapturedStderr();
    EXPECT_EQ(Lines(errors), test.stderr_lines) << test.what << ": " << errors;
    if (!old.empty()) {
      EXPECT_EQ(Read(file + ".bad"), old) << test.what << ": the corrupt file is kept";
    }
    if (test.saves) {
      EXPECT_TRUE(panels.Load()) << test.what;
    }
  }
  EXPECT_EQ(Read(blocker), "x");
}

// Without --settings the file is in the user's settings folder, which only a save makes.
TEST_F(SettingsTest, FileDefaultsToTheUsersSettingsFolderMadeByTheFirstSave) {
  EnvironmentGuard environment({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
  // This folder does not exist yet, so its absence after the load proves that loading creates
  // nothing.
  EnvironmentGuard::Set("HOME", (folder / "home").string());
  EnvironmentGuard::Unset("XDG_CONFIG_HOME");
  EnvironmentGuard::Unset("XDG_DATA_HOME");
  const fs::path settings = folder / "home" / ".config" / "veltrane";
  SettingsPanels panels;
  panels.Setup();
  EXPECT_EQ(panels.GetFile(), (settings / "settings.xml").string());
  CaptureStderr();
  EXPECT_FALSE(panels.Load());
  EXPECT_EQ(Lines(GetCapturedStderr()), 1) << "nothing saved yet";
  EXPECT_FALSE(fs::exists(folder / "home"));
  EXPECT_TRUE(panels.Save());
  EXPECT_TRUE(fs::is_regular_file(settings / "settings.xml"));
}

// A settings file where the game kept it before ($XDG_DATA_HOME/veltrane) is read by the first
// load and moved to the settings folder; never lost, and never read again once moved.
TEST_F(SettingsTest, FileAtTheOldPlaceIsReadOnceAndMoved) {
  struct Case {
    const char* what;
    bool newer;     // a file in the settings folder already
    bool blocked;   // the settings folder cannot be made
    float read;     // racket_speed after the load
    bool old_kept;  // the old file is still at the old place
    int stderr_lines;
  };
  const Case cases[] = {
      {"only at the old place", false, false, 7, false, 0},
      {"at both places", true, false, 5, true, 0},
      {"settings folder cannot be made", false, true, 7, true, 1},
  };
  for (const Case& c : cases) {
    const TemporaryFolder place("settingsmove");
    EnvironmentGuard environment({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
    EnvironmentGuard::Set("HOME", (place.Path() / "home").string());
    EnvironmentGuard::Set("XDG_CONFIG_HOME", (place.Path() / "config").string());
    EnvironmentGuard::Set("XDG_DATA_HOME", (place.Path() / "data").string());
    const fs::path old = place.Path() / "data" / "veltrane" / "settings.xml";
    const fs::path moved = place.Path() / "config" / "veltrane" / "settings.xml";
    fs::create_directories(old.parent_path());
    // Writes a genuine settings file through panels of its own. It changes the global racket_speed
    // on the way, which is why the test sets it again before the load.
    const auto save = [](const fs::path& where, float speed) {
      racket_speed = speed;
      SettingsPanels panels;
      panels.Setup(where.string());
      ASSERT_TRUE(panels.Save());
    };
    save(old, 7);
    const std::string old_bytes = Read(old.string());
    if (c.newer) {
      fs::create_directories(moved.parent_path());
      save(moved, 5);
    }
    // A plain file takes the place of the config folder, so no veltrane folder can be made under
    // it.
    if (c.blocked)
      std::ofstream(place.Path() / "config") << "x";
    // Neither 7 nor 5, so the value after the load tells which file was read, if any.
    racket_speed = 4;
    SettingsPanels panels;
    panels.Setup();
    CaptureStderr();
    EXPECT_TRUE(panels.Load()) << c.what;
    const std::string errors = GetCapturedStderr();
    EXPECT_EQ(Lines(errors), c.stderr_lines) << c.what << ": " << errors;
    EXPECT_FLOAT_EQ(float(racket_speed), c.read) << c.what;
    EXPECT_EQ(fs::exists(old), c.old_kept) << c.what;
    // A file that stays must be untouched, and one that moves must arrive byte for byte.
    if (c.old_kept) {
      EXPECT_EQ(Read(old.string()), old_bytes) << c.what;
    } else {
      EXPECT_EQ(Read(moved.string()), old_bytes) << c.what;
    }
  }
}

}  // namespace
