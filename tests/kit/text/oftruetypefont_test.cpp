#include "kit/text/oftruetypefont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "kit/text/fontface.h"

namespace {

// Measuring needs no window: the glyphs are rasterised at load, uploaded at first draw.
class MonospaceFont : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(font.loadFont(kDejaVuSansMonoPath, 24)); }
  ofTrueTypeFont font;
};

TEST_F(MonospaceFont, WidthIsOneAdvancePerCharacter) {
  float one = font.stringWidth("n");
  ASSERT_GT(one, 10);
  struct Case {
    const char* text;
    int columns;
  } cases[] = {{"nnnn", 4}, {"iiii", 4}, {"WWWW", 4}, {"a b ", 4}, {"Game, set", 9},
               {"ab\ncdef", 4}, {"abcdef\ncd", 6}};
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
  EXPECT_NEAR(x.getMaxY(), baseline, 1);
  EXPECT_GT(g.getMaxY(), baseline + 3);
  EXPECT_NEAR(cap.getMaxY(), baseline, 1);
  EXPECT_LT(cap.getMinY(), x.getMinY() - 3);
  EXPECT_NEAR(x.x, 10, 2);
  // Twice as many lines: one line height more.
  ofRectangle twoLines = font.getStringBoundingBox("H\nH", 10, baseline);
  EXPECT_NEAR(twoLines.height, cap.height + font.getLineHeight(), 1);
  font.setLineHeight(50);
  EXPECT_NEAR(font.getStringBoundingBox("H\nH", 10, baseline).height, cap.height + 50, 1);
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
  const float width = font.stringWidth("Veltrane tennis");
  for (const Case& c : cases) {
    ofTrueTypeFont other;
    ASSERT_TRUE(other.loadFont(kDejaVuSansMonoPath, c.size, true, true, false, 0.3f, c.dpi));
    // Advances are whole pixels: up to one pixel of rounding per character.
    EXPECT_NEAR(other.stringWidth("Veltrane tennis"), width * c.scale, 15)
        << c.size << " pt at " << c.dpi;
    EXPECT_GT(other.getNumCharacters(), 95);
  }
}

TEST(OfTrueTypeFontLoading, BadFileFallsBackWithOneStderrLine) {
  const std::string corrupt = ::testing::TempDir() + "corrupt-font.ttf";
  std::ofstream(corrupt) << "not a font at all";
  for (const std::string& name : {std::string("/nonexistent/NoSuchFont.ttf"), corrupt}) {
    ofTrueTypeFont font;
    ::testing::internal::CaptureStderr();
    bool usable = font.loadFont(name, 12);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(usable) << name;
    EXPECT_TRUE(font.isLoaded()) << name;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(name), std::string::npos) << err;
    EXPECT_NE(err.find("DejaVu Sans Mono"), std::string::npos) << err;
    EXPECT_GT(font.stringWidth("abc"), 0);
  }
  std::remove(corrupt.c_str());
}

TEST(OfTrueTypeFontLoading, NothingLoadedMeasuresNothing) {
  ofTrueTypeFont font;
  EXPECT_FALSE(font.isLoaded());
  EXPECT_EQ(font.stringWidth("abc"), 0);
  ofRectangle box = font.getStringBoundingBox("abc", 5, 6);
  EXPECT_EQ(box, ofRectangle(5, 6, 0, 0));
}

}  // namespace
