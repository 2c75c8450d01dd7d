// The background loader: each picture comes back as the codec reads it, from the data folder
// as it was when asked for; a bad file is one line and empty pixels and the next still comes;
// dropped pictures are never read; and a loader may go with decodes in flight, leaving no
// future waiting for ever.
#include "kit/image/ofpixelsloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "kit/image/ofimagecodec.h"
#include "kit/utils/ofdatapath.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

int Lines(const std::string& text) {
  return int(std::count(text.begin(), text.end(), '\n'));
}

// A future the loader has let go of (dropped, or the loader is gone) must hold something by
// now: a value or the broken promise.
bool Settled(std::future<ofPixels>& pixels) {
  return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Dropped(std::future<ofPixels>& pixels) {
  try {
    pixels.get();
  } catch (const std::future_error& error) {
    return error.code() == std::future_errc::broken_promise;
  }
  return false;
}

class PixelsLoader : public ::testing::Test {
 protected:
  void SetUp() override { ofSetDataPathRoot(folder.string() + "/"); }
  void TearDown() override { ofSetDataPathRoot("data/"); }

  // A picture of `side` pixels square whose every pixel differs from its neighbours.
  static ofPixels Write(const fs::path& path, int side, int seed) {
    ofPixels pixels;
    pixels.allocate(side, side, OF_IMAGE_COLOR_ALPHA);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x)
        pixels.setColor(x, y, ofColor((x * 7 + seed) % 256, (y * 13 + x) % 256, (x ^ y) % 256));
    }
    std::string error;
    EXPECT_TRUE(ofImageCodec::save(path.string(), pixels, error)) << error;
    return pixels;
  }

  static bool Same(const ofPixels& a, const ofPixels& b) {
    return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() &&
           a.getNumChannels() == b.getNumChannels() &&
           std::equal(a.getPixels(), a.getPixels() + a.size(), b.getPixels());
  }

  TemporaryFolder scratch{"kit-loader"};
  const fs::path folder = scratch.Path();
};

TEST_F(PixelsLoader, DecodesInTurnFromTheDataFolderAsItWasWhenAsked) {
  const fs::path other = folder / "other";
  fs::create_directory(other);
  std::vector<ofPixels> written;
  for (int k = 0; k < 3; ++k)
    written.push_back(Write(folder / (std::to_string(k) + ".png"), 300 - 100 * k, k));
  const ofPixels elsewhere = Write(other / "0.png", 50, 3);
  ofPixelsLoader loader;
  std::vector<std::future<ofPixels>> pictures;
  for (int k = 0; k < 3; ++k)
    pictures.push_back(loader.load(std::to_string(k) + ".png"));
  ofSetDataPathRoot(other.string() + "/");
  std::future<ofPixels> moved = loader.load("0.png");
  EXPECT_TRUE(Same(moved.get(), elsewhere));
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(Settled(pictures[k])) << k << " decoded out of turn";
    EXPECT_TRUE(Same(pictures[k].get(), written[k])) << k;
  }
}

TEST_F(PixelsLoader, ABadFileIsOneLineAndEmptyPixelsAndTheNextStillComes) {
  std::ofstream(folder / "corrupt.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot a picture";
  Write(folder / "cut.png", 64, 4);
  fs::resize_file(folder / "cut.png", fs::file_size(folder / "cut.png") / 2);
  fs::create_directory(folder / "folder.png");
  const ofPixels good = Write(folder / "good.png", 20, 5);
  ofPixelsLoader loader;
  for (const char* name : {"missing.png", "corrupt.png", "cut.png", "folder.png"}) {
    ::testing::internal::CaptureStderr();
    std::future<ofPixels> bad = loader.load(name);
    std::future<ofPixels> next = loader.load("good.png");
    const ofPixels pixels = bad.get();
    EXPECT_TRUE(Same(next.get(), good)) << name;
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(pixels.isAllocated()) << name;
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_EQ(said.find("veltrane: image: cannot load picture " + (folder / name).string()), 0u)
        << said;
  }
}

// Whichever of the missing pictures the worker had begun before the drop is named; the rest
// are never read, and the picture asked for after the drop still comes.
TEST_F(PixelsLoader, DroppedPicturesAreNeverRead) {
  Write(folder / "big.png", 1024, 6);
  const ofPixels after = Write(folder / "after.png", 30, 7);
  ofPixelsLoader loader;
  ::testing::internal::CaptureStderr();
  std::vector<std::future<ofPixels>> missing;
  missing.push_back(loader.load("big.png"));
  for (int k = 0; k < 8; ++k)
    missing.push_back(loader.load("missing" + std::to_string(k) + ".png"));
  loader.dropQueued();
  EXPECT_TRUE(Same(loader.load("after.png").get(), after));
  const std::string said = ::testing::internal::GetCapturedStderr();
  int read = 0;
  for (std::size_t k = 1; k < missing.size(); ++k) {
    ASSERT_TRUE(Settled(missing[k])) << k;
    read += Dropped(missing[k]) ? 0 : 1;
  }
  EXPECT_EQ(Lines(said), read) << said;
  EXPECT_LT(read, 8) << "nothing was dropped";
}

// Once the first picture is back the worker is on the next, so the loader goes mid-decode.
TEST_F(PixelsLoader, GoingWithADecodeInFlightLeavesEveryFutureSettled) {
  Write(folder / "small.png", 8, 8);
  Write(folder / "big.png", 1024, 9);
  for (int round = 0; round < 10; ++round) {
    std::vector<std::future<ofPixels>> pictures;
    {
      ofPixelsLoader loader;
      std::future<ofPixels> small = loader.load("small.png");
      for (int k = 0; k < 3; ++k)
        pictures.push_back(loader.load("big.png"));
      small.wait();
    }
    for (std::future<ofPixels>& pixels : pictures) {
      ASSERT_TRUE(Settled(pixels)) << "round " << round;
    }
  }
  ofPixelsLoader unused;  // never started a worker
}

}  // namespace
