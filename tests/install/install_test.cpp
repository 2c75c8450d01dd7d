// The game as a user installs it: the install tree moved to another place still finds its
// data, says so in one line when the data is gone, draws its text with no system fonts, and
// its desktop entry, metainfo and Debian package pass their validators.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/gameprocess.h"
#include "kit/of.h"

namespace {

namespace fs = std::filesystem;

struct Command {
  int status = -1;
  std::string output;  // standard output and error together
};

Command Shell(const std::string& command) {
  Command result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr)
    return result;
  char buffer[4096];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.output.append(buffer, got);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

bool Installed(const std::string& tool) {
  return Shell("command -v " + tool).status == 0;
}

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
        "share/veltrane/DejaVuSansMono.ttf", "share/applications/veltrane.desktop",
        "share/icons/hicolor/32x32/apps/veltrane.png",
        "share/icons/hicolor/64x64/apps/veltrane.png",
        "share/icons/hicolor/128x128/apps/veltrane.png",
        "share/icons/hicolor/256x256/apps/veltrane.png", "share/metainfo/veltrane.metainfo.xml",
        "share/man/man6/veltrane.6.gz", "share/doc/veltrane/README.md",
        "share/doc/veltrane/LICENSE"}) {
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

TEST_F(InstalledTree, PlaysFromWhereverItWasMoved) {
  const GameProcess::Output run = game.Run("--fixed-clock --uncapped --mute --frames 120");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

TEST_F(InstalledTree, WithoutItsDataNamesTheFoldersInOneLine) {
  fs::remove_all(prefix / "share" / "veltrane");
  const GameProcess::Output run = game.Run("--fixed-clock --uncapped --mute --frames 120");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  const std::vector<std::string> lines = GameProcess::Lines(run.err);
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_NE(lines[0].find((prefix / "bin" / "data").string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find((prefix / "share" / "veltrane").string()), std::string::npos) << lines[0];
}

// The story card's first line is bitmap text, whose face fontconfig would find among the
// system's fonts: with a configuration that knows no font folder it still comes from the
// game's own data.
TEST_F(InstalledTree, DrawsTextWithNoSystemFonts) {
  const fs::path config = game.Folder() / "no-fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                           "<fontconfig></fontconfig>\n";
  game.Set("FONTCONFIG_FILE", config.string());
  const std::string shot = game.File("story.png");
  const GameProcess::Output run =
      game.Run("--fixed-clock --uncapped --mute --scene 1 --frames 200 --screenshot 180:" + shot);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ofImage picture;
  ASSERT_TRUE(picture.loadImage(shot));
  // The line types itself out from (100, 95), white on black.
  int lit = 0;
  for (int y = 82; y < 102; ++y) {
    for (int x = 100; x < 460; ++x)
      lit += picture.getColor(x, y).r > 128;
  }
  EXPECT_GT(lit, 400);
}

TEST_F(InstalledTree, DesktopEntryAndMetainfoAreValid) {
  if (!Installed("desktop-file-validate") || !Installed("appstreamcli")) {
    GTEST_SKIP() << "desktop-file-utils or appstream is not installed (scripts/install-deps --dev)";
  }
  const Command entry =
      Shell("desktop-file-validate " + Quoted(prefix / "share/applications/veltrane.desktop"));
  EXPECT_EQ(entry.status, 0) << entry.output;
  EXPECT_EQ(entry.output, "");
  const Command metainfo = Shell("appstreamcli validate --no-net " +
                                 Quoted(prefix / "share/metainfo/veltrane.metainfo.xml"));
  EXPECT_EQ(metainfo.status, 0) << metainfo.output;
}

TEST(Package, IsAGameWithItsLibrariesAndLintsWithoutErrors) {
  if (!Installed("lintian"))
    GTEST_SKIP() << "lintian is not installed (scripts/install-deps --dev)";
  GameProcess scratch;
  const fs::path out = scratch.Folder();
  const Command pack = Shell("cd " + Quoted(VELTRANE_BUILD_DIR) + " && " + CPACK_COMMAND +
                             " -G DEB -B " + Quoted(out));
  ASSERT_EQ(pack.status, 0) << pack.output;
  const fs::path deb = out / "veltrane_1.0.0_amd64.deb";
  ASSERT_TRUE(fs::is_regular_file(deb)) << pack.output;
  const Command fields = Shell("dpkg-deb -f " + Quoted(deb) + " Section Depends");
  EXPECT_NE(fields.output.find("Section: games"), std::string::npos) << fields.output;
  for (const char* library : {"libsdl2", "libopenal", "libbox2d", "libfontconfig"}) {
    EXPECT_NE(fields.output.find(library), std::string::npos) << library << " in " << fields.output;
  }
  const Command lint = Shell("lintian " + Quoted(deb));
  for (const std::string& line : GameProcess::Lines(lint.output))
    EXPECT_NE(line.rfind("E: ", 0), 0u) << line;
}

}  // namespace
