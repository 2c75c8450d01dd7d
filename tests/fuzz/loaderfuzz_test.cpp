// A short fuzzing run of every fuzz target that needs no clang: each entry point takes all
// its seeds, survives the inputs that once broke a loader, and survives a few thousand
// inputs mutated from the seeds (seeded, so a failure repeats).
#include "fuzz/loaders/loaderfuzz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "kit/text/fontface.h"
#include "support/gameface.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct Corpus {
  // The test's name.
  const char* name;
  const char* target;
  fs::path folder;
  const char* extension;
  // Mutated inputs to try; fewer where one input costs more.
  int mutations;
  // The seeds are files of another kind, which the loader must refuse (one line each).
  bool refused = false;
};

const fs::path kSeeds = fs::path(VELTRANE_SOURCE_DIR) / "fuzz/seeds";

const Corpus kCorpora[] = {
    {"picture", "picture", VELTRANE_DATA_DIR, ".png", 3000},
    {"sound", "sound", VELTRANE_DATA_DIR, ".wav", 3000},
    {"soundformats", "sound", kSeeds / "sound", "", 3000, true},
    {"compressedsound", "sound", kSeeds / "compressedsound", ".ogg", 3000},
    {"font", "font", VELTRANE_DATA_DIR, ".ttf", 500},
    {"settings", "settings", kSeeds / "settings", ".xml", 5000},
    {"panels", "panels", kSeeds / "panels", ".xml", 3000},
    {"input", "input", kSeeds / "input", ".txt", 5000},
};

void PrintTo(const Corpus& corpus, std::ostream* out) {
  *out << corpus.name;
}

// Seeds larger than this take part whole but are not mutated: decoding them is slow and
// their headers are the same as the small ones'.
constexpr std::uintmax_t kMutableSize = 256 * 1024;

Bytes Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension = "") {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder))
    return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The damage a file meets: flipped bits, bytes and words set to edge values (lengths and
// sizes of ~0, 2^31 - 1, 0), cut short, a block repeated or dropped.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  Bytes mutate(Bytes bytes) {
    for (int n = pick(1, 4); n > 0; --n) {
      if (bytes.empty())
        bytes.push_back(0);
      const std::size_t at = pick(0, bytes.size() - 1);
      switch (pick(0, 5)) {
        case 0:
          bytes[at] ^= static_cast<std::uint8_t>(1u << pick(0, 7));
          break;
        case 1: {
          const std::uint8_t edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
          bytes[at] = edges[pick(0, 4)];
          break;
        }
        case 2: {
          const std::uint32_t words[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0u, 0x10000u};
          const std::uint32_t word = words[pick(0, 4)];
          for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
            bytes[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
          break;
        }
        case 3:
          bytes.resize(at);
          break;
        case 4: {
          const std::size_t length = pick(1, std::min<std::size_t>(256, bytes.size() - at));
          Bytes block(bytes.begin() + at, bytes.begin() + at + length);
          bytes.insert(bytes.begin() + pick(0, bytes.size()), block.begin(), block.end());
          break;
        }
        default:
          bytes.erase(bytes.begin() + at,
                      bytes.begin() + at + pick(1, std::min<std::size_t>(256, bytes.size() - at)));
          break;
      }
    }
    return bytes;
  }

 private:
  std::size_t pick(std::size_t low, std::size_t high) {
    return std::uniform_int_distribution<std::size_t>(low, high)(random_);
  }

  std::mt19937 random_;
};

class LoaderFuzz : public ::testing::TestWithParam<Corpus> {
 protected:
  bool Feed(const Bytes& bytes) const {
    for (const FuzzTarget& target : kFuzzTargets) {
      if (std::string(target.name) == GetParam().target)
        return target.entry(bytes.data(), bytes.size());
    }
    ADD_FAILURE() << "no fuzz target " << GetParam().target;
    return false;
  }
  std::vector<fs::path> Seeds() const {
    std::vector<fs::path> seeds = FilesIn(GetParam().folder, GetParam().extension);
    // The system's DejaVu Sans Mono, the face the game has from fontconfig, is one too.
    const std::string system_face = ofStandInFontFile();
    if (std::string(GetParam().target) == "font" && !system_face.empty())
      seeds.push_back(system_face);
    return seeds;
  }
};

TEST_P(LoaderFuzz, TakesEverySeed) {
  const std::vector<fs::path> seeds = Seeds();
  ASSERT_FALSE(seeds.empty()) << GetParam().folder;
  ::testing::internal::CaptureStderr();
  for (const fs::path& seed : seeds)
    EXPECT_NE(Feed(Read(seed)), GetParam().refused) << seed;
  ::testing::internal::GetCapturedStderr();
}

TEST_P(LoaderFuzz, SurvivesEmptyGarbageAndInputsThatOnceBrokeIt) {
  std::vector<Bytes> inputs = {{}, {0}, Bytes(4096, 0xFF)};
  const fs::path regressions =
      fs::path(VELTRANE_SOURCE_DIR) / "fuzz/regressions" / GetParam().target;
  for (const fs::path& file : FilesIn(regressions))
    inputs.push_back(Read(file));
  ::testing::internal::CaptureStderr();
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_FALSE(Feed(inputs[i])) << "input " << i;
  for (std::size_t i = 3; i < inputs.size(); ++i)
    Feed(inputs[i]);
  ::testing::internal::GetCapturedStderr();
}

TEST_P(LoaderFuzz, SurvivesMutatedSeeds) {
  // The font seeds small enough to mutate are the game's own face.
  if (std::string(GetParam().target) == "font" && !HasTheGamesFace(VELTRANE_DATA_DIR))
    GTEST_SKIP() << kNoGameFace;
  std::vector<Bytes> seeds;
  for (const fs::path& seed : Seeds()) {
    if (fs::file_size(seed) <= kMutableSize)
      seeds.push_back(Read(seed));
  }
  ASSERT_FALSE(seeds.empty());
  Mutator mutator(20240611);
  int taken = 0;
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < GetParam().mutations; ++i) {
    taken += Feed(mutator.mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]));
  }
  ::testing::internal::GetCapturedStderr();
  // Most damage is survivable or refused; either way nothing crashed. Mutations that still
  // load show the inputs went past the format checks.
  if (!GetParam().refused) {
    EXPECT_GT(taken, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, LoaderFuzz, ::testing::ValuesIn(kCorpora),
                         [](const ::testing::TestParamInfo<Corpus>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
