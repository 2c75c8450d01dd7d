// The match's cards, decoded on a worker thread: each half is the card's own
// pixels whatever order they are asked in, a missing or broken card is named
// once and leaves the others whole, and loading again or leaving early is safe.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/of.h"
#include "scenes/scene3/carddeck.h"

namespace {

namespace fs = std::filesystem;

// Counts occurrences, so a name printed twice on one line gives 2. The search resumes one
// character after each hit, and with "\n" the result is the number of line ends.
int Lines(const std::string& text, const std::string& naming) {
  int count = 0;
  for (std::size_t at = text.find(naming); at != std::string::npos; at = text.find(naming, at + 1)) ++count;
  return count;
}

// Each test works on its own copy of the cards in a fresh temporary folder, so it can remove or
// damage files while Rows still reads the originals.
class Cards : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "veltrane-cards-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so folder can be set only after it.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    for (int k = 0; k < CardDeck::kCards; ++k) {
      const std::string name = std::to_string(k) + ".png";
      fs::copy_file(fs::path(VELTRANE_DATA_DIR) / name, folder / name);
    }
    ofSetDataPathRoot(folder.string());
  }
  void TearDown() override {
    // The data path is shared by the whole process, so it goes back to the real data before the
    // folder is removed.
    ofSetDataPathRoot(VELTRANE_DATA_DIR);
    fs::remove_all(folder);
  }

  // The expected half, where top is the first row: 0 for the upper half, kHeight / 2 for the
  // lower.
  static ofPixels Rows(int card, int top) {
    ofImage whole;
    whole.loadImage((fs::path(VELTRANE_DATA_DIR) / (std::to_string(card) + ".png")).string());
    ofPixels rows;
    whole.getPixelsRef().cropTo(rows, 0, top, CardDeck::kWidth, CardDeck::kHeight / 2);
    return rows;
  }

  // The sizes are compared first, so std::equal cannot read past the end of b.
  static bool Same(const ofPixels& a, const ofPixels& b) {
    return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() && a.size() == b.size() &&
           std::equal(a.getPixels(), a.getPixels() + a.size(), b.getPixels());
  }

  fs::path folder;
};

TEST_F(Cards, EachHalfIsItsCardsRowsInAnyOrder) {
  CardDeck deck;
  deck.Load();
  // Cards are asked out of order and the bottom before the top, so no half can rely on being
  // fetched in sequence.
  for (const int k : {9, 0, 5, 1, 8, 2, 7, 3, 6, 4}) {
    SCOPED_TRACE("card " + std::to_string(k));
    EXPECT_TRUE(Same(deck.Bottom(k).getPixelsRef(), Rows(k, CardDeck::kHeight / 2)));
    EXPECT_TRUE(Same(deck.Top(k).getPixelsRef(), Rows(k, 0)));
  }
}

TEST_F(Cards, ABrokenCardIsNamedOnceAndTheOthersStayWhole) {
  // Three kinds of damage: a missing file, a file that is no picture, and a picture cut off
  // halfway.
  fs::remove(folder / "3.png");
  std::ofstream(folder / "5.png", std::ios::binary | std::ios::trunc) << "not a picture";
  fs::resize_file(folder / "8.png", fs::file_size(folder / "8.png") / 2);
  ::testing::internal::CaptureStderr();
  {
    // The inner scope destroys the deck before the capture is read, so even a message printed that
    // late is counted.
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
    // Asking again reports nothing more.
    deck.Top(3);
    deck.Bottom(5);
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  for (const char* name : {"3.png", "5.png", "8.png"}) {
    EXPECT_EQ(Lines(said, name), 1) << said;
  }
  // Three line ends for three broken cards, so nothing else was printed.
  EXPECT_EQ(Lines(said, "\n"), 3) << said;
}

TEST_F(Cards, LoadingAgainOrLeavingEarlyIsSafe) {
  // Each deck is destroyed right after Load with no half asked for, so loading may still be under
  // way.
  for (int k = 0; k < 5; ++k) {
    CardDeck leaving;
    leaving.Load();
  }
  CardDeck deck;
  EXPECT_FALSE(deck.Top(0).isAllocated()) << "nothing before loading";
  deck.Load();
  deck.Top(1);
  // The data folder changes between the loads: the second reads the new one.
  fs::remove(folder / "2.png");
  ::testing::internal::CaptureStderr();
  deck.Load();
  // Card 2 was still there for the first load, so an empty half shows that the second load
  // replaced the first one's result.
  EXPECT_FALSE(deck.Top(2).isAllocated());
  EXPECT_TRUE(Same(deck.Top(1).getPixelsRef(), Rows(1, 0)));
  EXPECT_TRUE(Same(deck.Bottom(9).getPixelsRef(), Rows(9, CardDeck::kHeight / 2)));
  EXPECT_EQ(Lines(::testing::internal::GetCapturedStderr(), "2.png"), 1);
}

}  // namespace
