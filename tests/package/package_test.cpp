// The two Debian packages built from the last commit: the same bytes from two clones in
// unlike folders, laid out as Debian's games are, clean under lintian, hardened, and playable
// on a minimal Debian system that has nothing but what they depend on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/shell.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPackages = VELTRANE_PACKAGES;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The packages the first build made; skips with the build's reason where it made none.
class Packages : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string skipped = Read(kPackages / "skipped");
    if (!skipped.empty())
      GTEST_SKIP() << skipped;
  }

  static fs::path Deb(const std::string& build, const std::string& package,
                      const std::string& architecture) {
    return kPackages / build / (package + "_" + VELTRANE_VERSION + "_" + architecture + ".deb");
  }
};

struct Package {
  const char* name;
  const char* package;
  const char* architecture;
  // Lines or parts of lines dpkg-deb -f shows.
  std::vector<std::string> fields;
  // Paths dpkg-deb -c lists.
  std::vector<std::string> files;
};

void PrintTo(const Package& package, std::ostream* out) {
  *out << package.package;
}

class EachPackage : public Packages, public ::testing::WithParamInterface<Package> {
 protected:
  fs::path First() const { return Deb("one", GetParam().package, GetParam().architecture); }
};

TEST_P(EachPackage, IsTheSameFromTwoClones) {
  const fs::path second = Deb("two", GetParam().package, GetParam().architecture);
  ASSERT_TRUE(fs::is_regular_file(First())) << First();
  ASSERT_TRUE(fs::is_regular_file(second)) << second;
  EXPECT_TRUE(Read(First()) == Read(second))
      << First() << " and " << second << " differ (diffoscope shows where)";
}

TEST_P(EachPackage, IsLaidOutAsDebiansGames) {
  const Command fields = Shell("dpkg-deb -f " + Quoted(First()));
  ASSERT_EQ(fields.status, 0) << fields.output;
  EXPECT_NE(fields.output.find(std::string("Version: ") + VELTRANE_VERSION + "\n"),
            std::string::npos)
      << fields.output;
  for (const std::string& field : GetParam().fields)
    EXPECT_NE(fields.output.find(field), std::string::npos) << field << " in " << fields.output;
  const Command members = Shell("ar t " + Quoted(First()));
  EXPECT_NE(members.output.find("data.tar.xz"), std::string::npos) << members.output;
  const Command listing = Shell("dpkg-deb -c " + Quoted(First()));
  ASSERT_EQ(listing.status, 0) << listing.output;
  for (const std::string& file : GetParam().files)
    EXPECT_NE(listing.output.find(" ./" + file + "\n"), std::string::npos) << file;
  // The system's DejaVu serves the game; Debian's games keep no command in /usr/bin.
  for (const char* stray : {"DejaVu", "./usr/bin/"})
    EXPECT_EQ(listing.output.find(stray), std::string::npos) << stray << " in " << listing.output;
}

TEST_P(EachPackage, HasNoLintianErrorOrWarning) {
  if (!Installed("lintian"))
    GTEST_SKIP() << "lintian is not installed (scripts/install-deps --dev)";
  const Command lint = Shell("lintian --pedantic " + Quoted(First()));
  for (const std::string& line : Lines(lint.output)) {
    EXPECT_NE(line.rfind("E: ", 0), 0u) << line;
    EXPECT_NE(line.rfind("W: ", 0), 0u) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Debian, EachPackage,
    ::testing::Values(
        Package{
            "Program",
            "veltrane",
            "amd64",
            {"Architecture: amd64\n", "Section: games\n",
             std::string("veltrane-data (= ") + VELTRANE_VERSION + ")", "libsdl2", "libopenal",
             "libbox2d", "libfontconfig", "libgl1,", "libgl1-mesa-dri", "fonts-dejavu-core"},
            {"usr/games/veltrane", "usr/share/applications/veltrane.desktop",
             "usr/share/metainfo/org.veltrane.Veltrane.metainfo.xml",
             "usr/share/icons/hicolor/64x64/apps/veltrane.png", "usr/share/man/man6/veltrane.6.gz",
             "usr/share/doc/veltrane/copyright", "usr/share/doc/veltrane/changelog.gz"}},
        Package{
            "Data",
            "veltrane-data",
            "all",
            {"Architecture: all\n", "Multi-Arch: foreign\n", "Section: games\n"},
            {"usr/share/games/veltrane/tree bg.png", "usr/share/games/veltrane/hit.wav",
             "usr/share/games/veltrane/UbuntuMono-R.ttf", "usr/share/doc/veltrane-data/copyright",
             "usr/share/doc/veltrane-data/changelog.gz"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every protection Debian's build flags give; stack clash protection and control-flow
// integrity are not among bookworm's defaults.
TEST_F(Packages, ProgramIsHardened) {
  if (!Installed("hardening-check"))
    GTEST_SKIP() << "hardening-check is not installed (scripts/install-deps --dev)";
  const fs::path unpacked = kPackages / "hardening";
  fs::remove_all(unpacked);
  const Command unpack =
      Shell("dpkg-deb -x " + Quoted(Deb("one", "veltrane", "amd64")) + " " + Quoted(unpacked));
  ASSERT_EQ(unpack.status, 0) << unpack.output;
  const Command check = Shell("hardening-check " + Quoted(unpacked / "usr/games/veltrane"));
  fs::remove_all(unpacked);
  int protections = 0;
  for (const std::string& line : Lines(check.output)) {
    if (line.rfind(" ", 0) != 0 || line.find("Stack clash") != std::string::npos ||
        line.find("Control flow integrity") != std::string::npos) {
      continue;
    }
    ++protections;
    EXPECT_NE(line.find(": yes"), std::string::npos) << line;
  }
  EXPECT_EQ(protections, 5) << check.output;
}

// A minimal Debian system (debootstrap's minbase) in a folder of the test's own, from the
// archive this machine's apt uses. Its /proc is mounted while it lives.
class MinimalDebian {
 public:
  explicit MinimalDebian(fs::path root) : root(std::move(root)) { Remove(); }
  ~MinimalDebian() { Remove(); }

  const fs::path& Root() const { return root; }

  // The archive's address and the suites of this machine's release, as apt knows them.
  static Command Sources() {
    return Shell(
        "apt-get indextargets --format '$(SITE) $(RELEASE)' 'Created-By: Packages' | sort -u");
  }

  Command Make(const std::string& archive, const std::string& release) {
    return Shell("debootstrap --variant=minbase " + release + " " + Quoted(root) + " " +
                 Quoted(archive));
  }

  Command MountProc() {
    const Command mount = Shell("mount -t proc proc " + Quoted(root / "proc"));
    mounted = mount.status == 0;
    return mount;
  }

  // Runs a command inside, as root, with only the environment given.
  Command Run(const std::string& environment, const std::string& command) const {
    return Shell("chroot " + Quoted(root) + " /usr/bin/env -i PATH=/usr/games:/usr/bin:/bin " +
                 environment + " " + command);
  }

 private:
  // Also after a run that was cut short: its /proc is unmounted first, and nothing is removed
  // while anything is still mounted.
  void Remove() {
    const std::string proc = Quoted(root / "proc");
    if (mounted || Shell("mountpoint -q " + proc).status == 0)
      mounted = Shell("umount " + proc).status != 0;
    if (!mounted && fs::exists(root))
      Shell("rm -rf --one-file-system " + Quoted(root));
  }

  fs::path root;
  bool mounted = false;
};

TEST_F(Packages, InstallsAndPlaysOnAMinimalDebian) {
  if (geteuid() != 0)
    GTEST_SKIP() << "not root: no minimal Debian system can be made here";
  if (!Installed("debootstrap"))
    GTEST_SKIP() << "debootstrap is not installed (scripts/install-deps --dev)";
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0')
    GTEST_SKIP() << "no display to play on (scripts/test starts one)";
  const Command release = Shell(". /etc/os-release && printf %s \"$VERSION_CODENAME\"");
  const Command sources = MinimalDebian::Sources();
  std::string archive;
  std::string lines;
  for (const std::string& line : Lines(sources.output)) {
    const std::string site = line.substr(0, line.find(' '));
    const std::string suite = line.substr(line.find(' ') + 1);
    if (suite.rfind(release.output, 0) != 0)
      continue;
    if (suite == release.output)
      archive = site;
    lines += "deb " + site + " " + suite + " main\n";
  }
  ASSERT_FALSE(archive.empty()) << "apt knows no archive for " << release.output << ":\n"
                                << sources.output;

  MinimalDebian debian(kPackages / "minimal-debian");
  const Command made = debian.Make(archive, release.output);
  ASSERT_EQ(made.status, 0) << made.output;
  std::ofstream(debian.Root() / "etc/apt/sources.list") << lines;
  for (const char* package : {"veltrane", "veltrane-data"}) {
    const std::string architecture = std::string(package) == "veltrane" ? "amd64" : "all";
    fs::copy_file(Deb("one", package, architecture),
                  debian.Root() / "tmp" / Deb("one", package, architecture).filename());
  }
  const Command proc = debian.MountProc();
  ASSERT_EQ(proc.status, 0) << proc.output;
  const Command update = debian.Run("", "apt-get update -qq");
  ASSERT_EQ(update.status, 0) << update.output;
  const Command install =
      debian.Run("DEBIAN_FRONTEND=noninteractive",
                 "sh -c 'apt-get install -y -qq --no-install-recommends /tmp/veltrane*.deb'");
  ASSERT_EQ(install.status, 0) << install.output;

  // The display this test runs under, reached through its abstract socket; its cookie, if
  // it has one, copied in.
  std::string environment = "HOME=/root ALSOFT_DRIVERS=null DISPLAY=" + std::string(display);
  const char* cookie = std::getenv("XAUTHORITY");
  if (cookie != nullptr && fs::is_regular_file(cookie)) {
    fs::copy_file(cookie, debian.Root() / "tmp/xauthority");
    environment += " XAUTHORITY=/tmp/xauthority";
  }
  const Command play = debian.Run(environment,
                                  "sh -c 'veltrane --fixed-clock --uncapped --mute --frames 120 "
                                  "> /tmp/out 2> /tmp/err'");
  EXPECT_EQ(play.status, 0) << play.output << Read(debian.Root() / "tmp/err");
  EXPECT_EQ(Read(debian.Root() / "tmp/err"), "");
}

}  // namespace
