#include "kit/text/oftruetypefont.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "kit/text/fontface.h"

namespace {

// Measuring needs no window: the glyphs are rasterised at load, uploaded at first draw.
class MonospaceFont : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(font.loadFont(ofStandInFontFile(), 24)); }
  ofTrueTypeFont font;
};

TEST_F(MonospaceFont, WidthIsOneAdvancePerCharacter) {
  // The width of a single "n" is the unit for the table below; its lower bound keeps a near-zero
  // width from satisfying the comparisons.
  float one = font.stringWidth("n");
  ASSERT_GT(one, 10);
  struct Case {
    const char* text;
    int columns;
  } cases[] = {{"nnnn", 4},      {"iiii", 4},     {"WWWW", 4},      {"a b ", 4},
               {"Game, set", 9}, {"ab\ncdef", 4}, {"abcdef\ncd", 6}};
  // With several lines the longest one decides the width and the newline adds no column:
  // "ab\ncdef" counts 4 and "abcdef\ncd" counts 6.
  for (const Case& c : cases) {
    EXPECT_NEAR(font.stringWidth(c.text), one * c.columns, 2) << c.text;
  }
  EXPECT_EQ(font.stringWidth(""), 0);
}

TEST_F(MonospaceFont, BoxSitsOnTheBaseline) {
  const float baseline = 100;
  ofRectangle x = font.getStringBoundingBox("x", 10, baseline);
  ofRectangle g = font.getStringBoundingBox("g", 10, baseline);
  ofRectangle cap = font.getStringBoundingBox("H", 10, baseline);
  // y grows downwards, so getMaxY() is the lower edge: "x" and "H" end at the baseline, while the
  // tail of "g" passes it.
  EXPECT_NEAR(x.getMaxY(), baseline, 1);
  EXPECT_GT(g.getMaxY(), baseline + 3);
  EXPECT_NEAR(cap.getMaxY(), baseline, 1);
  EXPECT_LT(cap.getMinY(), x.getMinY() - 3);
  EXPECT_NEAR(x.x, 10, 2);
  // Twice as many lines: one line height more.
  ofRectangle twoLines = font.getStringBoundingBox("H\nH", 10, baseline);
  // The box runs from the top of the first H to the foot of the second, which is one line height
  // plus one capital height.
  EXPECT_NEAR(twoLines.height, cap.height + font.getLineHeight(), 1);
  font.setLineHeight(50);
  EXPECT_NEAR(font.getStringBoundingBox("H\nH", 10, baseline).height, cap.height + 50, 1);
  // Spaces leave no ink, so the height is zero even though they take up columns in the width.
  EXPECT_FLOAT_EQ(font.stringHeight("  "), 0);
}

TEST_F(MonospaceFont, SizeDpiAndLineHeight) {
  EXPECT_EQ(font.getSize(), 24);
  EXPECT_FLOAT_EQ(font.getLineHeight(), 24 * 1.43f);
  EXPECT_EQ(font.getNumCharacters(), 95);
  struct Case {
    int size, dpi;
    float scale;
  } cases[] = {{12, 0, 0.5f}, {48, 0, 2}, {24, 192, 2}, {24, 48, 0.5f}};
  // Width should follow size times resolution. Size 24 at 192 dpi doubles it and at 48 halves it,
  // so a dpi of 0 has to behave like 96. The text has 15 characters, which gives the tolerance of
  // 15 pixels.
  const float width = font.stringWidth("Veltrane tennis");
  for (const Case& c : cases) {
    ofTrueTypeFont other;
    ASSERT_TRUE(other.loadFont(ofStandInFontFile(), c.size, true, true, false, 0.3f, c.dpi));
    // Advances are whole pixels: up to one pixel of rounding per character.
    EXPECT_NEAR(other.stringWidth("Veltrane tennis"), width * c.scale, 15)
        << c.size << " pt at " << c.dpi;
    EXPECT_GT(other.getNumCharacters(), 95);
  }
}

TEST(OfTrueTypeFontLoading, BadFileFallsBackWithOneStderrLine) {
  const std::string corrupt = ::testing::TempDir() + "corrupt-font.ttf";
  // The unnamed stream is destroyed at the end of the statement, so the bytes are on file before
  // loadFont reads them.
  std::ofstream(corrupt) << "not a font at all";
  for (const std::string& name : {std::string("/nonexistent/NoSuchFont.ttf"), corrupt}) {
    ofTrueTypeFont font;
    ::testing::internal::CaptureStderr();
    bool usable = font.loadFont(name, 12);
    std::string err = ::testing::internal::GetCapturedStderr();
    // A false result means the requested font was not used, not that the object is empty:
    // isLoaded() is true and text has a width.
    EXPECT_FALSE(usable) << name;
    EXPECT_TRUE(font.isLoaded()) << name;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(name), std::string::npos) << err;
    EXPECT_NE(err.find("DejaVu Sans Mono"), std::string::npos) << err;
    EXPECT_GT(font.stringWidth("abc"), 0);
  }
  std::remove(corrupt.c_str());
}

// DejaVu Sans with its outline table moved to the end of the file, so that a cut lands in the
// outlines and leaves every other table whole, as in a font whose outlines come last.
std::string withOutlinesLast(std::string font) {
  // Reads a big-endian number, so the bytes 01 02 give 258. The cast to unsigned char stops bytes
  // of 0x80 and above from being sign-extended.
  const auto get = [&](size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
      value = value << 8 | static_cast<unsigned char>(font[at + i]);
    return value;
  };
  // The table directory starts at byte 12 with 16 bytes per entry, and bytes 4 and 5 hold the
  // number of tables. An entry keeps its table's offset at +8 and its length at +12.
  for (size_t entry = 12; entry < 12 + 16 * get(4, 2); entry += 16) {
    if (font.compare(entry, 4, "glyf") != 0)
      continue;
    const std::string outlines = font.substr(get(entry + 8, 4), get(entry + 12, 4));
    // Rounds the size up to a multiple of four, where the moved table will start: 10 becomes 13 &
    // ~3 = 12.
    font.resize((font.size() + 3) & ~size_t{3}, '\0');
    for (int i = 0; i < 4; ++i) {
      // The current size is the offset at which the outlines are about to land, so it has to be
      // stored before they are appended. The old copy stays where it was, which keeps the offsets
      // of the other tables valid.
      font[entry + 8 + i] = static_cast<char>(font.size() >> (24 - 8 * i));
    }
    font += outlines;
  }
  return font;
}

TEST(OfTrueTypeFontLoading, CutShortFallsBackOnceAndWholeStaysQuiet) {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  const std::string font = withOutlinesLast(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  ASSERT_GT(font.size(), 100000u);
  struct Case {
    const char* name;
    std::string bytes;
    bool cutShort;
  };
  // The last 1000 bytes belong to the moved outlines, so the directory and the other tables
  // survive the cut.
  const Case cases[] = {{"cut.ttf", font.substr(0, font.size() - 1000), true},
                        {"whole.ttf", font, false},
                        {"padded.ttf", font + std::string(4096, '\0'), false}};
  for (const Case& c : cases) {
    // The process id keeps runs from different build folders apart.
    const std::string path =
        ::testing::TempDir() + "font-" + std::to_string(::getpid()) + "-" + c.name;
    std::ofstream(path, std::ios::binary) << c.bytes;
    // Both fonts load the same path inside one capture, so a single line for the cut file means
    // that the second load failed without repeating the message.
    ofTrueTypeFont first, second;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(first.loadFont(path, 12), !c.cutShort) << c.name;
    EXPECT_EQ(second.loadFont(path, 12), !c.cutShort) << c.name;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.cutShort ? 1 : 0)
        << c.name << ": " << err;
    if (c.cutShort) {
      EXPECT_NE(err.find(path), std::string::npos) << err;
    }
    // Whole text either way: from the font itself, or from the monospaced stand-in.
    EXPECT_GT(second.stringHeight("H"), 5) << c.name;
    const bool monospaced = second.stringWidth("iiii") == second.stringWidth("WWWW");
    EXPECT_EQ(monospaced, c.cutShort) << c.name;
    std::remove(path.c_str());
  }
}

TEST(OfTrueTypeFontLoading, NothingLoadedMeasuresNothing) {
  ofTrueTypeFont font;
  EXPECT_FALSE(font.isLoaded());
  EXPECT_EQ(font.stringWidth("abc"), 0);
  ofRectangle box = font.getStringBoundingBox("abc", 5, 6);
  // Without a font the box keeps the requested position and has no size.
  EXPECT_EQ(box, ofRectangle(5, 6, 0, 0));
}

}  // namespace
