// The game as a user installs it: the install tree moved to another place still finds its
// data, also in Debian's games folder, says so in one line when the data is gone, draws its
// text with the system's DejaVu Sans Mono, and its desktop entry, metainfo and copyright
// file pass their validators.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/gameprocess.h"
#include "kit/of.h"
#include "support/shell.h"

namespace {

namespace fs = std::filesystem;

// An install into a scratch prefix that is then moved, as a relocated install would be.
class InstalledTree : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path first = game.Folder() / "first";
    const Command install = Shell(std::string(CMAKE_COMMAND) + " --install " +
                                  Quoted(VELTRANE_BUILD_DIR) + " --prefix " + Quoted(first));
    ASSERT_EQ(install.status, 0) << install.output;
    prefix = game.Folder() / "moved";
    fs::rename(first, prefix);
    game.Binary(prefix / "bin" / "veltrane");
  }

  GameProcess game;
  fs::path prefix;
};

TEST_F(InstalledTree, HasEveryPartWhereTheDesktopLooks) {
  for (const char* part :
       {"bin/veltrane", "share/veltrane/tree bg.png", "share/veltrane/hit.wav",
        "share/veltrane/UbuntuMono-R.ttf", "share/veltrane/UbuntuMono-R.LICENCE.txt",
        "share/applications/veltrane.desktop", "share/icons/hicolor/32x32/apps/veltrane.png",
        "share/icons/hicolor/64x64/apps/veltrane.png",
        "share/icons/hicolor/128x128/apps/veltrane.png",
        "share/icons/hicolor/256x256/apps/veltrane.png",
        "share/metainfo/org.veltrane.Veltrane.metainfo.xml", "share/man/man6/veltrane.6.gz",
        "share/doc/veltrane/README.md", "share/doc/veltrane/LICENSE"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix / part)) << part;
  }
  for (int size : {32, 64, 128, 256}) {
    const std::string icon = "share/icons/hicolor/" + std::to_string(size) + "x" +
                             std::to_string(size) + "/apps/veltrane.png";
    ofImage picture;
    ASSERT_TRUE(picture.loadImage((prefix / icon).string())) << icon;
    EXPECT_EQ(picture.getWidth(), size) << icon;
    EXPECT_EQ(picture.getHeight(), size) << icon;
  }
}

// Where the data sits beside bin/: as cmake --install lays it out, or as Debian keeps games'.
class DataFolder : public InstalledTree, public ::testing::WithParamInterface<const char*> {};

TEST_P(DataFolder, PlaysFromWhereverItWasMoved) {
  const fs::path folder = prefix / "share" / GetParam() / "veltrane";
  if (!fs::exists(folder)) {
    fs::create_directories(folder.parent_path());
    fs::rename(prefix / "share" / "veltrane", folder);
  }
  const GameProcess::Output run = game.Run("--fixed-clock --uncapped --mute --frames 120");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Installs, DataFolder, ::testing::Values("", "games"),
                         [](const auto& info) {
                           return std::string(*info.param ? "SharedGames" : "Shared");
                         });

TEST_F(InstalledTree, WithoutItsDataNamesTheFoldersInOneLine) {
  fs::remove_all(prefix / "share" / "veltrane");
  const GameProcess::Output run = game.Run("--fixed-clock --uncapped --mute --frames 120");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  const std::vector<std::string> lines = GameProcess::Lines(run.err);
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_NE(lines[0].find((prefix / "bin" / "data").string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find((prefix / "share" / "veltrane").string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find((prefix / "share" / "games" / "veltrane").string()), std::string::npos)
      << lines[0];
}

// The story card's first line is bitmap text in DejaVu Sans Mono, which the game has from the
// system through fontconfig: drawn where the system has it, one line naming its package where
// fontconfig knows no font at all (the game plays on).
struct SystemFonts {
  const char* name;
  bool known;
  int lines;
};

void PrintTo(const SystemFonts& fonts, std::ostream* out) {
  *out << fonts.name;
}

class BitmapText : public InstalledTree, public ::testing::WithParamInterface<SystemFonts> {};

TEST_P(BitmapText, ComesFromTheSystemsFonts) {
  if (!GetParam().known) {
    const fs::path config = game.Folder() / "no-fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                             "<fontconfig></fontconfig>\n";
    game.Set("FONTCONFIG_FILE", config.string());
  }
  const std::string shot = game.File("story.png");
  const GameProcess::Output run =
      game.Run("--fixed-clock --uncapped --mute --scene 1 --frames 200 --screenshot 180:" + shot);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = GameProcess::Lines(run.err);
  ASSERT_EQ(lines.size(), std::size_t(GetParam().lines)) << run.err;
  if (!lines.empty()) {
    EXPECT_NE(lines[0].find("fonts-dejavu-core"), std::string::npos) << lines[0];
  }
  ofImage picture;
  ASSERT_TRUE(picture.loadImage(shot));
  // The line types itself out from (100, 95), white on black.
  int lit = 0;
  for (int y = 82; y < 102; ++y) {
    for (int x = 100; x < 460; ++x)
      lit += picture.getColor(x, y).r > 128;
  }
  if (GetParam().known) {
    EXPECT_GT(lit, 400);
  } else {
    EXPECT_EQ(lit, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, BitmapText,
                         ::testing::Values(SystemFonts{"Installed", true, 0},
                                           SystemFonts{"NoneKnown", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstalledTree, DesktopEntryAndMetainfoAreValid) {
  if (!Installed("desktop-file-validate") || !Installed("appstreamcli")) {
    GTEST_SKIP() << "desktop-file-utils or appstream is not installed (scripts/install-deps --dev)";
  }
  const Command entry =
      Shell("desktop-file-validate " + Quoted(prefix / "share/applications/veltrane.desktop"));
  EXPECT_EQ(entry.status, 0) << entry.output;
  EXPECT_EQ(entry.output, "");
  const Command metainfo =
      Shell("appstreamcli validate --no-net " +
            Quoted(prefix / "share/metainfo/org.veltrane.Veltrane.metainfo.xml"));
  EXPECT_EQ(metainfo.status, 0) << metainfo.output;
}

// Debian's machine-readable form, with the whole text of every licence a Files paragraph
// names.
TEST_F(InstalledTree, CopyrightIsMachineReadableWithEveryLicence) {
  if (Shell("/usr/bin/python3 -c 'import debian.copyright'").status != 0)
    GTEST_SKIP() << "python3-debian is not installed (scripts/install-deps --dev)";
  const Command parsed = Shell(
      "/usr/bin/python3 -c '"
      "import sys\n"
      "from debian.copyright import Copyright\n"
      "c = Copyright(open(sys.argv[1]), strict=True)\n"
      "whole = {p.license.synopsis for p in c.all_license_paragraphs() if p.license.text.strip()}\n"
      "for p in c.all_files_paragraphs():\n"
      "    if p.license.synopsis not in whole and not p.license.text.strip():\n"
      "        print(\"no text for\", p.license.synopsis)\n"
      "' " +
      Quoted(prefix / "share/doc/veltrane/copyright"));
  EXPECT_EQ(parsed.status, 0) << parsed.output;
  EXPECT_EQ(parsed.output, "");
}

}  // namespace
