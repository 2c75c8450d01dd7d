// What text looks like on screen: drawn into an off-screen buffer under a real window and
// read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "kit/app/ofapprunner.h"
#include "kit/graphics/ofgraphics.h"
#include "kit/image/offbo.h"
#include "kit/math/ofrectangle.h"
#include "kit/text/fontface.h"
#include "kit/text/ofbitmapstring.h"
#include "kit/text/oftruetypefont.h"
#include "support/testwindow.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

class TextRender : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(kWidth, kHeight));
    fbo.allocate(kWidth, kHeight, GL_RGBA);
  }

  // Draws on black, in white unless the drawing sets a colour.
  void render(const std::function<void()>& draw) {
    fbo.begin(true);
    ofBackground(0);
    ofSetColor(255);
    draw();
    fbo.end();
    fbo.readToPixels(pixels);
  }

  int red(int x, int y) const { return pixels.getColor(x, y).r; }
  bool lit(int x, int y) const { return red(x, y) > 64; }

  // Lit pixels inside and outside a region (the region grown by `slack` pixels counts as
  // inside for the outside count).
  int litInside(const ofRectangle& r) const {
    int n = 0;
    for (int y = int(r.getMinY()); y < int(std::ceil(r.getMaxY())); ++y)
      for (int x = int(r.getMinX()); x < int(std::ceil(r.getMaxX())); ++x)
        n += lit(x, y);
    return n;
  }
  int litOutside(const ofRectangle& r, float slack) const {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        n += lit(x, y) && !(x >= r.getMinX() - slack && x < r.getMaxX() + slack &&
                            y >= r.getMinY() - slack && y < r.getMaxY() + slack);
    return n;
  }
  ofRectangle litBounds() const {
    int minX = kWidth, minY = kHeight, maxX = -1, maxY = -1;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (lit(x, y)) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
    return maxX < 0 ? ofRectangle() : ofRectangle(minX, minY, maxX - minX + 1, maxY - minY + 1);
  }

  ofFbo fbo;
  ofPixels pixels;
};

TEST_F(TextRender, BitmapStringInksOnlyItsCells) {
  // Baseline at y = 50; cells run 10 pixels above it and 3 below, 8 pixels a character.
  render([] { ofDrawBitmapString("Hello world", 20, 50); });
  ofRectangle cells(20, 40, 11 * 8, 13);
  EXPECT_GT(litInside(cells), 60);
  EXPECT_EQ(litOutside(cells, 0), 0);
  // Each character sits in its own cell: 'H' inks the first, the space none.
  EXPECT_GT(litInside({20, 40, 8, 13}), 8);
  EXPECT_EQ(litInside({20 + 5 * 8, 40, 8, 13}), 0);
  // Capitals stand on the baseline and reach most of the way up the cell.
  ofRectangle ink = litBounds();
  EXPECT_NEAR(ink.getMaxY(), 50, 1);
  EXPECT_LE(ink.getMinY(), 42);
}

TEST_F(TextRender, BitmapNewlinesStartLowerLines) {
  render([] { ofDrawBitmapString("one\ntwo\nthree", 30, 40); });
  for (int line = 0; line < 3; ++line) {
    float top = 40 + std::floor(line * 13.6f) - 10;
    EXPECT_GT(litInside({30, top, 24, 13}), 10) << "line " << line;
  }
  EXPECT_EQ(litOutside({30, 30, 5 * 8, 2 * 13.6f + 13}, 0), 0);
  // Lines start at the same x.
  EXPECT_NEAR(litBounds().x, 30, 1);
}

TEST_F(TextRender, HighlightBoxCoversEveryLineWithPadding) {
  render([] {
    ofDrawBitmapStringHighlight("Serve\nfirst", 40, 60, ofColor(0, 0, 255), ofColor(255, 0, 0));
  });
  // The box: cells of two lines of five characters, 4 pixels more all round.
  ofRectangle box(36, 46, 5 * 8 + 8, 13 + 13 + 8);
  auto blue = [&](int x, int y) { return pixels.getColor(x, y).b > 200; };
  for (auto [x, y] : {std::pair{37, 47}, {82, 47}, {37, 78}, {82, 78}, {60, 47}}) {
    EXPECT_TRUE(blue(x, y)) << x << ", " << y;
  }
  for (auto [x, y] : {std::pair{34, 60}, {86, 60}, {60, 44}, {60, 82}}) {
    EXPECT_FALSE(blue(x, y)) << x << ", " << y;
  }
  // Red text on both lines, nothing red outside the box.
  EXPECT_GT(litInside({40, 50, 40, 13}), 10);
  EXPECT_GT(litInside({40, 63, 40, 13}), 10);
  EXPECT_EQ(litOutside(box, 0), 0);
}

TEST_F(TextRender, TrueTypeInkStaysInsideItsBoundingBox) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.loadFont(ofStandInFontFile(), 28));
  const char* text = "Tag\nVolley";
  render([&] { font.drawString(text, 15, 60); });
  ofRectangle box = font.getStringBoundingBox(text, 15, 60);
  ofRectangle ink = litBounds();
  EXPECT_GT(litInside(box), 400);
  EXPECT_EQ(litOutside(box, 1), 0);
  EXPECT_NEAR(ink.x, box.x, 2);
  EXPECT_NEAR(ink.y, box.y, 2);
  EXPECT_NEAR(ink.getMaxY(), box.getMaxY(), 2);
  // 'T' stands on the first baseline; 'g' hangs below it.
  EXPECT_GT(litInside({15, 58, 10, 2}), 0);
  EXPECT_EQ(litInside({15, 62, 10, 10}), 0);
  EXPECT_GT(litInside({15 + 2 * font.stringWidth("T"), 62, font.stringWidth("g"), 6}), 0);
}

TEST_F(TextRender, ShapesFillTheOutlineAndLeaveTheHole) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.loadFont(ofStandInFontFile(), 2, true, false, true, 0, 0));
  // As the game does it: a tiny font under a large world scale, flipped to stay upright.
  render([&] {
    ofPushMatrix();
    ofTranslate(100, 170);
    ofScale(40, -40, 1);
    ofPushMatrix();
    ofScale(1, -1, 1);
    font.drawStringAsShapes("O", 0, 0);
    ofPopMatrix();
    ofPopMatrix();
  });
  ofRectangle ink = litBounds();
  ASSERT_GT(ink.height, 60) << "the O should be large";
  EXPECT_NEAR(ink.getMaxY(), 170, 3);  // on the baseline, above it on screen
  int midY = int(ink.getCenter().y);
  EXPECT_FALSE(lit(int(ink.getCenter().x), midY)) << "the hole is filled";
  // Across the middle: ring, hole, ring.
  int runs = 0;
  bool previous = false;
  for (int x = int(ink.x) - 2; x <= int(ink.getMaxX()) + 2; ++x) {
    runs += lit(x, midY) && !previous;
    previous = lit(x, midY);
  }
  EXPECT_EQ(runs, 2);
  // Solid triangles, not a magnified bitmap: edges are sharp, few pixels in between.
  int grey = 0, solid = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      int v = red(x, y);
      grey += v > 16 && v < 240;
      solid += v >= 240;
    }
  EXPECT_GT(solid, 1000);
  EXPECT_LT(grey, solid / 4);
}

TEST_F(TextRender, ShapesLandWhereTheRasterTextDoes) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.loadFont(ofStandInFontFile(), 36));
  render([&] { font.drawString("7g", 40, 100); });
  ofRectangle raster = litBounds();
  render([&] { font.drawStringAsShapes("7g", 40, 100); });
  ofRectangle shapes = litBounds();
  EXPECT_NEAR(shapes.x, raster.x, 2);
  EXPECT_NEAR(shapes.y, raster.y, 2);
  EXPECT_NEAR(shapes.getMaxX(), raster.getMaxX(), 2);
  EXPECT_NEAR(shapes.getMaxY(), raster.getMaxY(), 2);
  // The 7's bar is at the top on screen (the outline is not upside down).
  EXPECT_GT(litInside({shapes.x, shapes.y, 10, 3}), 5);
}

TEST_F(TextRender, DrawingDoesNotDisturbTheCallersStyle) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.loadFont(ofStandInFontFile(), 20));
  render([&] {
    ofSetRectMode(OF_RECTMODE_CENTER);
    ofDisableAlphaBlending();
    ofSetColor(255, 0, 0);
    font.drawString("ab", 20, 40);
    ofDrawBitmapString("ab", 20, 80);
    EXPECT_EQ(ofGetStyle().rectMode, OF_RECTMODE_CENTER);
    EXPECT_FALSE(ofGetStyle().blending);
    EXPECT_EQ(ofGetStyle().color, ofColor(255, 0, 0));
  });
  // Drawn by the corner even in centre mode: nothing left of x = 20.
  EXPECT_EQ(litOutside({20, 0, kWidth - 20.f, kHeight}, 0), 0);
  EXPECT_GT(litInside({20, 20, 40, 70}), 40);
}

TEST_F(TextRender, TextStillDrawsAfterTheWindowIsReplaced) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.loadFont(ofStandInFontFile(), 20));
  render([&] {
    ofDrawBitmapString("before", 20, 40);
    font.drawString("before", 20, 80);
  });
  ASSERT_GT(litInside({0, 0, kWidth, kHeight}), 0);
  // A new window is a new GL context: every texture made before is gone.
  ofAppGlutWindow another;
  ASSERT_TRUE(OpenWindowOrSayWhy(another, kWidth, kHeight));
  fbo.allocate(kWidth, kHeight, GL_RGBA);
  render([&] { ofDrawBitmapString("after", 20, 40); });
  EXPECT_GT(litInside({20, 30, 40, 13}), 10);
  render([&] { font.drawString("after", 20, 80); });
  EXPECT_GT(litInside({20, 60, 80, 25}), 10);
}

}  // namespace
