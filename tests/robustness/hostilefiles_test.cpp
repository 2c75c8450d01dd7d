// Files made to hurt the game, in place of its data files, its settings and its input: a
// FLAC named as a WAV whose header claims 2^36 frames, named pipes, devices, a folder, a
// font of 16 units per em, an 8192 x 8192 picture, a 2048 x 2048 icon, a 2 GB controller
// mapping file, another program's XML. Each gives one line naming the file; the game plays
// on (or, for input it cannot replay, stops with status 2), never holds 400 MB, and changes
// no file but its own settings file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "kit/image/ofimagecodec.h"
#include "robustness/gamerun.h"
#include "robustness/panelclicks.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

enum class Where { kData, kSettings, kInput };

enum class Make {
  kHugeFlac,
  kPipe,
  kSixteenUnitsPerEm,
  kHugePicture,
  kHugeIcon,
  kDevZero,
  kFolder,
  kForeignXml,
  kSparse2Gb,
};

struct HostileCase {
  const char* name;
  Where where;
  // The data file it replaces.
  const char* file;
  Make make;
  int status;
  // What the one line says about the file.
  const char* says;
};

void PrintTo(const HostileCase& row, std::ostream* out) {
  *out << row.name;
}

const HostileCase kCases[] = {
    {"FlacWithHugeFrameCount", Where::kData, "hit.wav", Make::kHugeFlac, 0, "FLAC"},
    {"PipeAsSound", Where::kData, "hit.wav", Make::kPipe, 0, "not a regular file"},
    {"PipeAsFont", Where::kData, "UbuntuMono-R.ttf", Make::kPipe, 0, "DejaVu Sans Mono"},
    {"SixteenUnitsPerEmFont", Where::kData, "UbuntuMono-R.ttf", Make::kSixteenUnitsPerEm, 0,
     "DejaVu Sans Mono"},
    {"HugePicture", Where::kData, "tree bg.png", Make::kHugePicture, 0, "8192 x 8192"},
    {"IconTooLargeForTheDisplay", Where::kData, "icon-64.png", Make::kHugeIcon, 0, "2048 x 2048"},
    {"TwoGigabyteMappings", Where::kData, "gamecontrollerdb.txt", Make::kSparse2Gb, 0,
     "larger than"},
    {"PipeAsSettings", Where::kSettings, "", Make::kPipe, 0, "not a regular file"},
    {"DevZeroAsSettings", Where::kSettings, "", Make::kDevZero, 0, "not a regular file"},
    {"TwoGigabyteSettings", Where::kSettings, "", Make::kSparse2Gb, 0, "larger than"},
    {"ForeignXmlInSettings", Where::kSettings, "", Make::kForeignXml, 0, "settings.xml.bad"},
    {"DevZeroAsInput", Where::kInput, "", Make::kDevZero, 2, "not a regular file"},
    {"FolderAsInput", Where::kInput, "", Make::kFolder, 2, "folder"},
};

constexpr long kMostKilobytes = 400 * 1024;
constexpr const char* kForeign = "<?xml version=\"1.0\"?>\n<config><volume>0.8</volume></config>\n";

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The game's font with its em set to 16 units: every glyph is then scores of ems wide.
std::string SixteenUnitsPerEm(std::string font) {
  auto word = [&font](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
      value = value << 8 | static_cast<unsigned char>(font[at + i]);
    return value;
  };
  const std::uint32_t tables = word(4, 2);
  for (std::uint32_t i = 0; i < tables; ++i) {
    const std::size_t entry = 12 + 16 * i;
    if (font.compare(entry, 4, "head") == 0) {
      const std::size_t units = word(entry + 8, 4) + 18;
      font[units] = 0;
      font[units + 1] = 16;
    }
  }
  return font;
}

// A real picture, the smallest file that says 8192 x 8192: grey, all black.
std::string HugePicture() {
  const std::vector<unsigned char> black(std::size_t(8192) * 8192, 0);
  std::string png, error;
  EXPECT_TRUE(ofImageCodec::encode(black.data(), 8192, 8192, 1, png, error)) << error;
  return png;
}

// More than the display takes in one request for a window's icon.
std::string HugeIcon() {
  const std::vector<unsigned char> red(std::size_t(2048) * 2048 * 4, 200);
  std::string png, error;
  EXPECT_TRUE(ofImageCodec::encode(red.data(), 2048, 2048, 4, png, error)) << error;
  return png;
}

// Every entry below the folder, by path: its kind, size and last change. Reads no file, so
// a named pipe among them is only looked at.
using Snapshot = std::map<std::string, std::tuple<unsigned, long long, long long>>;

Snapshot Take(const fs::path& folder) {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat status {};
    lstat(entry.path().c_str(), &status);
    snapshot[entry.path().string()] = {
        status.st_mode, status.st_size,
        status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
  }
  return snapshot;
}

class HostileFile : public ::testing::TestWithParam<HostileCase> {
 protected:
  // Makes the hostile thing at path, or names the one that is there already.
  fs::path Make(const HostileCase& row, const fs::path& path) {
    switch (row.make) {
      case Make::kHugeFlac:
        fs::copy_file(
            fs::path(VELTRANE_SOURCE_DIR) / "fuzz/regressions/sound/huge-frame-count.flac", path,
            fs::copy_options::overwrite_existing);
        return path;
      case Make::kPipe:
        fs::remove(path);
        EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
        return path;
      case Make::kSixteenUnitsPerEm:
        Write(path, SixteenUnitsPerEm(Bytes(path)));
        return path;
      case Make::kHugePicture:
        Write(path, HugePicture());
        return path;
      case Make::kHugeIcon:
        Write(path, HugeIcon());
        return path;
      case Make::kDevZero:
        return "/dev/zero";
      case Make::kFolder:
        fs::create_directories(path);
        return path;
      case Make::kForeignXml:
        Write(path, kForeign);
        return path;
      case Make::kSparse2Gb:
        std::ofstream(path).put('<');
        fs::resize_file(path, 2ull << 30);
        return path;
    }
    return path;
  }

  TemporaryFolder scratch{"veltrane-hostile"};
  const fs::path folder = scratch.Path();
};

TEST_P(HostileFile, OneLineAndTheGameGoesOnAsItShould) {
  const HostileCase& row = GetParam();
  std::vector<std::string> arguments = {"--autoplay=quit", "--fixed-clock", "--uncapped",
                                        "--mute",          "--seed",        "1",
                                        "--trace",         "--frames",      "40"};
  fs::path hostile;
  fs::path settings = folder / "settings.xml";
  switch (row.where) {
    case Where::kData: {
      const fs::path data = folder / "data";
      fs::copy(VELTRANE_DATA_DIR, data, fs::copy_options::recursive);
      hostile = Make(row, data / row.file);
      // The first scene that reads the file: the opponents' card for the font, the tree
      // people for the others.
      const bool font = std::string(row.file).find(".ttf") != std::string::npos;
      arguments.insert(arguments.end(), {"--data", data.string(), "--no-draw", "--scene",
                                         font ? "7" : "8", "--settings", settings.string()});
      break;
    }
    case Where::kSettings: {
      hostile = Make(row, settings);
      const fs::path input = folder / "input.txt";
      // Another program's file is met by the save; everything else by the load.
      const auto button =
          row.make == Make::kForeignXml ? PanelClicks::Button::kSave : PanelClicks::Button::kLoad;
      std::ofstream(input) << PanelClicks::OpenAndPress(10, button);
      arguments.insert(arguments.end(),
                       {"--scene", "8", "--settings", hostile.string(), "--input", input.string()});
      break;
    }
    case Where::kInput:
      hostile = Make(row, folder / "input");
      arguments.insert(arguments.end(), {"--scene", "8", "--no-draw", "--input", hostile.string(),
                                         "--settings", settings.string()});
      break;
  }
  const Snapshot before = Take(folder);

  const GameRun::Result result = GameRun(folder).Play(arguments);

  ASSERT_EQ(result.status, row.status) << result.Describe();
  ASSERT_EQ(result.messages.size(), 1u) << result.Describe();
  EXPECT_NE(result.messages[0].find(hostile.string()), std::string::npos) << result.messages[0];
  EXPECT_NE(result.messages[0].find(row.says), std::string::npos) << result.messages[0];
  if (row.status == 0) {
    ASSERT_FALSE(result.trace.empty());
    EXPECT_EQ(result.trace.back(), "exit frame 40") << "the game played on";
  }
  EXPECT_LT(result.peak_kilobytes, kMostKilobytes);
  Snapshot after = Take(folder);
  if (row.make == Make::kForeignXml) {
    // The game's own file is replaced by one of its own, the other program's kept aside.
    EXPECT_EQ(Bytes(folder / "settings.xml.bad"), kForeign);
    EXPECT_NE(Bytes(settings).find("<parameters>"), std::string::npos);
    after.erase((folder / "settings.xml.bad").string());
    after[settings.string()] = before.at(settings.string());
  }
  EXPECT_TRUE(after == before) << "a file was changed, made or removed";
}

INSTANTIATE_TEST_SUITE_P(Table, HostileFile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
