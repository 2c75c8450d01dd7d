// The match's cards, decoded on a worker thread: each half is the card's own
// rows whatever order they are asked in and whatever the card's size, a card
// is read only once the one before it has shown, cards let go come back whole
// when asked again, a missing or broken card is named once and leaves the
// others whole, and loading again or leaving early is safe.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/of.h"
#include "scenes/opponents/carddeck.h"
#include "support/stateguard.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

int Lines(const std::string& text, const std::string& naming) {
  int count = 0;
  for (std::size_t at = text.find(naming); at != std::string::npos; at = text.find(naming, at + 1))
    ++count;
  return count;
}

class Cards : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int k = 0; k < CardDeck::kCards; ++k) {
      const std::string name = std::to_string(k) + ".png";
      fs::copy_file(fs::path(VELTRANE_DATA_DIR) / name, folder / name);
    }
    ofSetDataPathRoot(folder.string());
  }

  static ofPixels Rows(const ofPixels& card, int top) {
    ofPixels rows;
    card.cropTo(rows, 0, top, CardDeck::kWidth, CardDeck::kHeight / 2);
    return rows;
  }

  static ofPixels Rows(int card, int top) {
    ofImage whole;
    whole.loadImage((fs::path(VELTRANE_DATA_DIR) / (std::to_string(card) + ".png")).string());
    return Rows(whole.getPixelsRef(), top);
  }

  static bool Same(const ofPixels& a, const ofPixels& b) {
    return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() && a.size() == b.size() &&
           std::equal(a.getPixels(), a.getPixels() + a.size(), b.getPixels());
  }

  StateGuard kept;
  TemporaryFolder scratch{"veltrane-cards"};
  const fs::path folder = scratch.Path();
};

TEST_F(Cards, EachHalfIsItsCardsRowsInAnyOrder) {
  CardDeck deck;
  deck.Load();
  for (const int k : {9, 0, 5, 1, 8, 2, 7, 3, 6, 4}) {
    SCOPED_TRACE("card " + std::to_string(k));
    EXPECT_TRUE(Same(deck.Bottom(k).getPixelsRef(), Rows(k, CardDeck::kHeight / 2)));
    EXPECT_TRUE(Same(deck.Top(k).getPixelsRef(), Rows(k, 0)));
  }
}

// Every pixel differs from its neighbours, so a half taken from the wrong
// rows or with the wrong stride shows.
TEST_F(Cards, ACardOfAnotherSizeShowsItsRowsClipped) {
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{1100, 640}, {800, 400}, {1024, 300}};
  ofPixels written[3];
  for (int k = 0; k < 3; ++k) {
    written[k].allocate(sizes[k].width, sizes[k].height, OF_IMAGE_COLOR_ALPHA);
    for (int y = 0; y < sizes[k].height; ++y) {
      for (int x = 0; x < sizes[k].width; ++x)
        written[k].setColor(x, y, ofColor(x % 251, y % 241, (x + 3 * y) % 256));
    }
    std::string error;
    ASSERT_TRUE(
        ofImageCodec::save((folder / (std::to_string(k) + ".png")).string(), written[k], error))
        << error;
  }
  CardDeck deck;
  deck.Load();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(std::to_string(sizes[k].width) + " x " + std::to_string(sizes[k].height));
    EXPECT_TRUE(Same(deck.Top(k).getPixelsRef(), Rows(written[k], 0)));
    EXPECT_TRUE(Same(deck.Bottom(k).getPixelsRef(), Rows(written[k], CardDeck::kHeight / 2)));
    EXPECT_EQ(deck.Bottom(k).isAllocated(), sizes[k].height > CardDeck::kHeight / 2);
  }
}

// Play reads one card ahead of the one on the board, no further, and a card
// let go (it will not show again) frees its textures but comes back whole if
// asked for after all.
TEST_F(Cards, ACardIsReadOnceTheOneBeforeHasShownAndComesBackAfterLettingGo) {
  CardDeck deck;
  deck.Load();
  const ofImage& top = deck.Top(0);
  const ofImage& bottom = deck.Bottom(0);
  fs::remove(folder / "2.png");
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(deck.Top(1).isAllocated());
  EXPECT_FALSE(deck.Top(2).isAllocated());
  EXPECT_EQ(Lines(::testing::internal::GetCapturedStderr(), "2.png"), 1);

  deck.Keep(1);
  EXPECT_FALSE(top.isAllocated());
  EXPECT_FALSE(bottom.isAllocated());
  EXPECT_TRUE(Same(deck.Top(1).getPixelsRef(), Rows(1, 0)));
  EXPECT_TRUE(Same(deck.Bottom(0).getPixelsRef(), Rows(0, CardDeck::kHeight / 2)));
}

TEST_F(Cards, ABrokenCardIsNamedOnceAndTheOthersStayWhole) {
  fs::remove(folder / "3.png");
  std::ofstream(folder / "5.png", std::ios::binary | std::ios::trunc) << "not a picture";
  fs::resize_file(folder / "8.png", fs::file_size(folder / "8.png") / 2);
  ::testing::internal::CaptureStderr();
  {
    CardDeck deck;
    deck.Load();
    for (int k = 0; k < CardDeck::kCards; ++k) {
      SCOPED_TRACE("card " + std::to_string(k));
      const bool broken = k == 3 || k == 5 || k == 8;
      EXPECT_EQ(deck.Top(k).isAllocated(), !broken);
      EXPECT_EQ(deck.Bottom(k).isAllocated(), !broken);
      if (!broken) {
        EXPECT_TRUE(Same(deck.Top(k).getPixelsRef(), Rows(k, 0)));
      }
    }
    // Asking again reports nothing more, nor does asking after letting go.
    deck.Top(3);
    deck.Bottom(5);
    deck.Keep(CardDeck::kCards);
    deck.Top(8);
    EXPECT_TRUE(Same(deck.Bottom(9).getPixelsRef(), Rows(9, CardDeck::kHeight / 2)));
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  for (const char* name : {"3.png", "5.png", "8.png"}) {
    EXPECT_EQ(Lines(said, name), 1) << said;
  }
  EXPECT_EQ(Lines(said, "\n"), 3) << said;
}

TEST_F(Cards, LoadingAgainOrLeavingEarlyIsSafe) {
  for (int k = 0; k < 5; ++k) {
    CardDeck leaving;
    leaving.Load();
  }
  CardDeck deck;
  EXPECT_FALSE(deck.Top(0).isAllocated()) << "nothing before loading";
  deck.Load();
  deck.Top(1);
  // The data folder changes between the loads: the second reads the new one
  // (while the first may still be reading card 2 from the old).
  const fs::path other = folder / "other";
  fs::create_directory(other);
  for (int k = 0; k < CardDeck::kCards; ++k) {
    const std::string name = std::to_string(k) + ".png";
    if (k != 2)
      fs::copy_file(folder / name, other / name);
  }
  ofSetDataPathRoot(other.string());
  ::testing::internal::CaptureStderr();
  deck.Load();
  EXPECT_FALSE(deck.Top(2).isAllocated());
  EXPECT_TRUE(Same(deck.Top(1).getPixelsRef(), Rows(1, 0)));
  EXPECT_TRUE(Same(deck.Bottom(9).getPixelsRef(), Rows(9, CardDeck::kHeight / 2)));
  EXPECT_EQ(Lines(::testing::internal::GetCapturedStderr(), "2.png"), 1);
}

}  // namespace
