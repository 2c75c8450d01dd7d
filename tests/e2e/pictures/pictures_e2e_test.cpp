// What a player sees, frame for frame: a seeded bot run of the real game photographed at chosen
// frames (every scene, page turns, the panels, the pause) and each picture compared with its
// reference, kept at a quarter of the window's size so that the references stay small. Any
// drawing change anywhere shows, a ball, a flap or a particle that is no longer drawn among
// them. After a change that is meant, scripts/update-references writes them anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/gameprocess.h"
#include "kit/image/ofimagecodec.h"
#include "support/colourtolerance.h"
#include "support/gameface.h"

namespace {

// The references' size: the 1024 x 640 window averaged over 4 x 4 blocks.
constexpr int kShrink = 4;
// The same build on the same software renderer draws the same pixels; a little room is left
// for a renderer that rounds differently. A pixel differs when a channel moves by more than
// kChannelSlack, and a picture matches while no more than kPixelsAllowed pixels differ: a
// ball the size of the game's covers about four of them.
constexpr int kChannelSlack = 24;
constexpr int kPixelsAllowed = 2;

struct Shot {
  const char* name;
  long frame;
};

struct PlayedRun {
  std::vector<std::string> arguments;
  std::string input;
  std::vector<Shot> shots;
  // Its shots show dialogue, whose letters are the game's own face.
  bool shows_dialogue = true;
};

const std::string kReferences = VELTRANE_SOURCE_DIR "/tests/e2e/pictures/references";

const std::vector<PlayedRun>& Runs() {
  static const std::vector<PlayedRun> runs = {
      {{"--autoplay=quit", "--seed", "2"},
       "",
       {{"opening", 30},
        {"page-turn", 110},
        {"story", 900},
        {"first-match", 2400},
        {"rally", 5000},
        {"court-turning", 4000},
        {"title", 8010},
        {"part-one", 8300},
        {"first-opponent", 8700},
        {"opponents", 12000},
        {"late-opponents", 16000},
        {"fade-to-white", 18740},
        {"part-two", 19000},
        {"practice", 19500},
        {"practice-heap", 21500},
        {"part-three", 22400},
        {"tree-people", 23500},
        {"tree-story", 27000},
        {"ending", 30050}}},
      {{"--scene", "2", "--seed", "2"}, "10 key 96 down\n11 key 96 up\n", {{"panels", 30}}, false},
      {{"--scene", "4", "--seed", "2"}, "100 key 27 down\n101 key 27 up\n", {{"pause", 160}}},
  };
  return runs;
}

ofPixels Shrunk(const ofPixels& full) {
  ofPixels small;
  small.allocate(full.getWidth() / kShrink, full.getHeight() / kShrink, 3);
  for (int y = 0; y < small.getHeight(); ++y) {
    for (int x = 0; x < small.getWidth(); ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < kShrink; ++dy) {
        for (int dx = 0; dx < kShrink; ++dx) {
          const ofColor c = full.getColor(x * kShrink + dx, y * kShrink + dy);
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
        }
      }
      const int n = kShrink * kShrink;
      small.setColor(x, y,
                     ofColor((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
    }
  }
  return small;
}

int PixelsDiffering(const ofPixels& seen, const ofPixels& reference) {
  const ColourTolerance slack(kChannelSlack);
  int differing = 0;
  for (int y = 0; y < seen.getHeight(); ++y) {
    for (int x = 0; x < seen.getWidth(); ++x) {
      const ofColor a = seen.getColor(x, y), b = reference.getColor(x, y);
      differing += !slack.Near(a, b);
    }
  }
  return differing;
}

// A folder of this run's own for the pictures that differ, so that runs side by side never
// write over each other's; empty when none can be made.
std::string SeenFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-seen-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : "";
}

class ReferencePictures : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ReferencePictures, EveryShotLooksAsItsReference) {
  const PlayedRun& run = Runs()[GetParam()];
  if (run.shows_dialogue && !HasTheGamesFace(VELTRANE_DATA_DIR))
    GTEST_SKIP() << kNoGameFace;
  const bool updating = std::getenv("VELTRANE_UPDATE_REFERENCES") != nullptr;
  GameProcess game;
  std::vector<std::string> arguments = {"--fixed-clock", "--uncapped", "--no-draw", "--mute"};
  arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());
  if (!run.input.empty()) {
    std::ofstream(game.File("input.txt")) << run.input;
    arguments.insert(arguments.end(), {"--input", game.File("input.txt")});
  }
  long last = 0;
  // Made at the first shot that differs, and kept for the developer to look at.
  std::string seen_folder;
  for (const Shot& shot : run.shots) {
    arguments.insert(arguments.end(),
                     {"--screenshot", std::to_string(shot.frame) + ":" +
                                          game.File(std::string(shot.name) + ".png")});
    last = std::max(last, shot.frame);
  }
  arguments.insert(arguments.end(), {"--frames", std::to_string(last + 1)});
  const GameProcess::Output output = game.Run(arguments);
  ASSERT_EQ(output.status, 0) << output.err;

  for (const Shot& shot : run.shots) {
    SCOPED_TRACE(shot.name);
    ofPixels full, reference;
    std::string error;
    ASSERT_TRUE(ofImageCodec::load(game.File(std::string(shot.name) + ".png"), full, error))
        << error;
    const ofPixels seen = Shrunk(full);
    const std::string kept = kReferences + "/" + shot.name + ".png";
    if (updating) {
      ASSERT_TRUE(ofImageCodec::save(kept, seen, error)) << error;
      continue;
    }
    ASSERT_TRUE(ofImageCodec::load(kept, reference, error))
        << error << " (scripts/update-references writes the references)";
    ASSERT_EQ(reference.getWidth(), seen.getWidth());
    ASSERT_EQ(reference.getHeight(), seen.getHeight());
    const int differing = PixelsDiffering(seen, reference);
    std::string kept_seen;
    if (differing > kPixelsAllowed) {
      if (seen_folder.empty())
        seen_folder = SeenFolder();
      if (!seen_folder.empty()) {
        kept_seen = seen_folder + "/" + shot.name + ".png";
        ofImageCodec::save(kept_seen, seen, error);
      }
    }
    EXPECT_LE(differing, kPixelsAllowed)
        << "frame " << shot.frame << " differs from " << kept << "; seen: " << kept_seen;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ReferencePictures, ::testing::Range<std::size_t>(0, 3));

}  // namespace
