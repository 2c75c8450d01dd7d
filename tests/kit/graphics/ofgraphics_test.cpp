#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/graphics/ofrenderer.h"
#include "kit/graphics/ofshapebatch.h"
#include "kit/graphics/oftexelbands.h"
#include "support/windowtest.h"

namespace {

using DrawingTest = WindowTest;

const ofColor kRed(255, 0, 0);
const ofColor kBlack(0, 0, 0);
const ofColor kWhite(255, 255, 255);

// Rows (or columns) of the picture where the pixel's red channel is above half.
int redExtent(const ofPixels& pixels, int fixed, bool vertical) {
  int count = 0;
  int length = vertical ? pixels.getHeight() : pixels.getWidth();
  for (int i = 0; i < length; ++i) {
    ofColor c = vertical ? pixels.getColor(fixed, i) : pixels.getColor(i, fixed);
    if (c.r > 128)
      ++count;
  }
  return count;
}

TEST_F(DrawingTest, RectFillsItsRegionInEitherRectMode) {
  struct Case {
    ofRectMode mode;
    float x, y;  // what ofRect gets for a 40 x 20 rectangle with its corner at (30, 50)
  };
  const Case cases[] = {{OF_RECTMODE_CORNER, 30, 50}, {OF_RECTMODE_CENTER, 50, 60}};
  for (const Case& c : cases) {
    ofPixels pixels = render(160, 100, [&] {
      ofSetColor(kRed);
      ofSetRectMode(c.mode);
      ofRect(c.x, c.y, 40, 20);
    });
    SCOPED_TRACE(c.mode == OF_RECTMODE_CORNER ? "corner" : "centre");
    EXPECT_TRUE(near(pixels.getColor(31, 51), kRed));
    EXPECT_TRUE(near(pixels.getColor(68, 68), kRed));
    EXPECT_TRUE(near(pixels.getColor(28, 55), kBlack));
    EXPECT_TRUE(near(pixels.getColor(72, 55), kBlack));
    EXPECT_TRUE(near(pixels.getColor(50, 48), kBlack));
    EXPECT_TRUE(near(pixels.getColor(50, 72), kBlack));
  }
}

TEST_F(DrawingTest, NegativeSizesSpanBackFromTheCorner) {
  ofPixels pixels = render(100, 100, [] {
    ofSetColor(kRed);
    ofRect(60, 60, -30, -20);
  });
  EXPECT_TRUE(near(pixels.getColor(45, 50), kRed));
  EXPECT_TRUE(near(pixels.getColor(65, 65), kBlack));
}

TEST_F(DrawingTest, CircleCoversItsDiscOnly) {
  ofPixels pixels = render(100, 100, [] {
    ofSetColor(kRed);
    ofCircle(50, 40, 20);
  });
  EXPECT_TRUE(near(pixels.getColor(50, 40), kRed));
  EXPECT_TRUE(near(pixels.getColor(50, 22), kRed));
  EXPECT_TRUE(near(pixels.getColor(35, 40), kRed));
  EXPECT_TRUE(near(pixels.getColor(33, 23), kBlack));  // inside the bounding box, off the disc
  EXPECT_TRUE(near(pixels.getColor(50, 65), kBlack));
}

// Pixels more than a pixel inside the circle are red, those more than a pixel outside
// untouched, to within what filtering the rim's mask leaks (3%); only the antialiased rim in
// between may be partly covered.
::testing::AssertionResult coversDisc(const ofPixels& pixels, float cx, float cy, float radius) {
  const int leak = 8;
  for (int y = 0; y < pixels.getHeight(); ++y)
    for (int x = 0; x < pixels.getWidth(); ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      ofColor c = pixels.getColor(x, y);
      if ((d < radius - 1 && !near(c, kRed, leak)) || (d > radius + 1 && !near(c, kBlack, leak))) {
        return ::testing::AssertionFailure()
               << "pixel " << x << ", " << y << " at " << d << " from the centre is " << c;
      }
    }
  return ::testing::AssertionSuccess();
}

TEST_F(DrawingTest, CirclesOfAnySizeCoverTheirDiscWithinTheRim) {
  struct Case {
    float x, y, radius, scale;  // drawn at (x, y) under ofScale(scale)
  };
  // Quads on each of the atlas's discs, off the pixel grid, then fans just above the quad
  // size and large enough that too few segments would cut corners off.
  const Case cases[] = {{10.3f, 12.7f, 1.5f, 1}, {20, 20, 3, 1},    {7, 7, 1.2f, 3},
                        {20.5f, 19.5f, 7.8f, 1}, {20, 20, 8.5f, 1}, {2.4f, 2.4f, 1.8f, 10}};
  for (bool blending : {true, false}) {
    for (const Case& c : cases) {
      ofPixels pixels = render(48, 48, [&] {
        ofSetStyle(ofStyle());
        if (blending)
          ofEnableAlphaBlending();
        ofSetColor(kRed);
        ofScale(c.scale, c.scale);
        ofCircle(c.x, c.y, c.radius);
      });
      float cx = c.x * c.scale, cy = c.y * c.scale, r = c.radius * c.scale;
      SCOPED_TRACE(::testing::Message() << "radius " << r << " blending " << blending);
      EXPECT_TRUE(coversDisc(pixels, cx, cy, r));
      EXPECT_TRUE(near(pixels.getColor(static_cast<int>(cx), static_cast<int>(cy)), kRed));
      float covered = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
          covered += pixels.getColor(x, y).r / 255.0f;
      EXPECT_NEAR(covered, PI * r * r, 0.3 * 2 * PI * r);
    }
  }
}

TEST_F(DrawingTest, OnlyRoundFilledSmallCirclesChangeHowTheyAreDrawn) {
  // Drawn opaque, blending or not gives the same pixels, unless the circle became a disc.
  struct Case {
    const char* name;
    bool fill;
    float radius;
    int resolution;
  };
  const Case cases[] = {{"large", true, 20, 20},
                        {"at the quad limit", true, 8.5f, 20},
                        {"outline", false, 3, 20},
                        {"deliberate pentagon", true, 6, 5}};
  for (const Case& c : cases) {
    auto draw = [&](bool blending) {
      return render(32, 32, [&] {
        ofSetStyle(ofStyle());
        if (blending)
          ofEnableAlphaBlending();
        if (!c.fill)
          ofNoFill();
        ofSetCircleResolution(c.resolution);
        ofSetColor(kRed);
        ofCircle(16.3f, 15.6f, c.radius);
      });
    };
    ofPixels blended = draw(true), opaque = draw(false);
    int differing = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        differing += blended.getColor(x, y) != opaque.getColor(x, y);
    EXPECT_EQ(differing, 0) << c.name;
  }
}

TEST_F(DrawingTest, SmallCirclesShareTheBatchWithPlainShapes) {
  ofRenderer& renderer = ofGetRenderer();
  renderer.endFrame();
  render(256, 160, [] {
    ofEnableAlphaBlending();
    for (int i = 0; i < 1500; ++i) {
      ofSetColor(i % 256, 60, 200, 200);
      float x = static_cast<float>((i * 37) % 256), y = static_cast<float>((i * 53) % 160);
      ofCircle(x, y, 3);
      if (i % 100 == 0) {
        ofCircle(x, y, 30);
        ofRect(x, y, 5, 5);
        ofLine(x, y, x + 20, y);
      }
    }
  });
  renderer.endFrame();
  EXPECT_GE(renderer.getLastFrameDrawCalls(), 1);
  EXPECT_LE(renderer.getLastFrameDrawCalls(), 3);
}

TEST_F(DrawingTest, OutlineKeepsItsPixelWidthUnderScaling) {
  ofPixels pixels = render(100, 100, [] {
    ofNoFill();
    ofSetLineWidth(4);
    ofSetColor(kRed);
    ofScale(10, 10);
    ofRect(2, 2, 6, 6);  // 20..80 on screen
  });
  EXPECT_TRUE(near(pixels.getColor(50, 50), kBlack));
  EXPECT_TRUE(near(pixels.getColor(20, 20), kRed));  // the corner is filled, no notch
  int across = redExtent(pixels, 50, false);         // the left and right edges
  EXPECT_GE(across, 6);
  EXPECT_LE(across, 10);
}

TEST_F(DrawingTest, AlphaBlendingMixesOnlyWhenEnabled) {
  struct Case {
    bool blending;
    ofColor expected;
  };
  const Case cases[] = {{true, ofColor(255, 127, 127)}, {false, ofColor(255, 0, 0, 128)}};
  for (const Case& c : cases) {
    ofPixels pixels = render(
        40, 40,
        [&] {
          if (c.blending) {
            ofEnableAlphaBlending();
          } else {
            ofDisableAlphaBlending();
          }
          ofSetColor(255, 0, 0, 128);
          ofRect(0, 0, 40, 40);
        },
        kWhite);
    EXPECT_TRUE(near(pixels.getColor(20, 20), c.expected)) << "blending " << c.blending;
  }
}

TEST_F(DrawingTest, PushAndPopRestoreStyleAndMatrix) {
  ofPixels pixels = render(100, 100, [] {
    ofSetColor(kRed);
    ofPushStyle();
    ofPushMatrix();
    ofSetColor(0, 0, 255);
    ofTranslate(50, 0);
    ofSetRectMode(OF_RECTMODE_CENTER);
    ofPopMatrix();
    ofPopStyle();
    ofRect(0, 0, 20, 20);
  });
  EXPECT_TRUE(near(pixels.getColor(10, 10), kRed));
  EXPECT_TRUE(near(pixels.getColor(55, 5), kBlack));
}

TEST_F(DrawingTest, PictureLandsWhereItIsDrawnAndNegativeHeightFlipsIt) {
  // 2 x 2: red, green on the top row; blue, white below.
  const unsigned char quads[] = {255, 0, 0,   255, 0,   255, 0,   255,
                                 0,   0, 255, 255, 255, 255, 255, 255};
  ofImage image;
  image.setFromPixels(quads, 2, 2, OF_IMAGE_COLOR_ALPHA);
  ofPixels pixels = render(200, 100, [&] {
    ofSetColor(255);
    image.draw(10, 10, 80, 80);
    image.draw(110, 90, 80, -80);
  });
  const ofColor green(0, 255, 0), blue(0, 0, 255);
  EXPECT_TRUE(near(pixels.getColor(20, 20), kRed));
  EXPECT_TRUE(near(pixels.getColor(80, 20), green));
  EXPECT_TRUE(near(pixels.getColor(20, 80), blue));
  EXPECT_TRUE(near(pixels.getColor(80, 80), kWhite));
  EXPECT_TRUE(near(pixels.getColor(5, 5), kBlack));
  EXPECT_TRUE(near(pixels.getColor(120, 20), blue));  // flipped
  EXPECT_TRUE(near(pixels.getColor(120, 80), kRed));
}

// A drawn picture keeps its pixels only in the texture; whatever reads them later must
// still find them, with their size and channels, and changes must reach the screen.
TEST_F(DrawingTest, PixelsReadAfterDrawingComeBackFromTheTexture) {
  const unsigned char rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  const unsigned char rgba[] = {255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 255,
                                10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 120};
  struct Case {
    const unsigned char* data;
    ofImageType type;
    ofColor last;  // pixel (2, 1)
  };
  const Case cases[] = {{rgb, OF_IMAGE_COLOR, ofColor(70, 80, 90, 255)},
                        {rgba, OF_IMAGE_COLOR_ALPHA, ofColor(90, 100, 110, 120)}};
  for (const Case& c : cases) {
    ofImage image;
    image.setFromPixels(c.data, 3, 2, c.type);
    render(30, 20, [&] { image.draw(0, 0, 30, 20); });
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getImageType(), c.type);
    EXPECT_EQ(image.getColor(0, 0), ofColor(255, 0, 0, 255));
    EXPECT_EQ(image.getColor(2, 1), c.last);
    const ofImage copy = image;
    EXPECT_EQ(copy.getColor(2, 1), c.last);

    render(30, 20, [&] { image.draw(0, 0, 30, 20); });  // read once, the pixels stay
    image.setColor(0, 0, ofColor(0, 0, 255));
    image.reloadTexture();
    ofPixels seen = render(30, 20, [&] {
      ofSetColor(255);
      image.draw(0, 0, 30, 20);
    });
    EXPECT_TRUE(near(seen.getColor(2, 2), ofColor(0, 0, 255)));
  }
  ofImage part;
  ofImage whole;
  whole.setFromPixels(rgba, 3, 2, OF_IMAGE_COLOR_ALPHA);
  render(3, 2, [&] { whole.draw(0, 0); });
  part.cropFrom(whole, 1, 1, 2, 1);
  EXPECT_EQ(part.getColor(1, 0), ofColor(90, 100, 110, 120));
}

TEST_F(DrawingTest, SubsectionDrawsOnlyItsPart) {
  // 8 x 8: the left half red, the right half green.
  std::vector<unsigned char> halves;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      unsigned char red = x < 4 ? 255 : 0;
      halves.insert(halves.end(), {red, static_cast<unsigned char>(255 - red), 0, 255});
    }
  ofTexture texture;
  texture.loadData(halves.data(), 8, 8, GL_RGBA);
  ofPixels pixels = render(100, 100, [&] {
    ofSetColor(255);
    texture.drawSubsection(0, 0, 100, 100, 4, 0, 4, 8);  // the green half, stretched
  });
  const ofColor green(0, 255, 0);
  EXPECT_TRUE(near(pixels.getColor(30, 50), green));
  EXPECT_TRUE(near(pixels.getColor(95, 5), green));
}

// Pictures of a clear background skip the clear only where they write every pixel: a
// picture that blends, or that leaves a row partly bare, keeps the background beneath it.
TEST_F(DrawingTest, ClearedBackgroundShowsWherePicturesDoNotCoverIt) {
  const ofColor blue(0, 0, 255);
  struct Case {
    const char* name;
    unsigned char alpha;  // of every texel
    int tint;             // alpha of the colour
    float top, height;    // of the 40-pixel-wide picture
    int row;              // a row to look at, and what it shows
    ofColor expected;
  };
  const Case cases[] = {
      {"opaque over the top half", 255, 255, 0, 10, 15, blue},
      {"opaque over the top half, inside it", 255, 255, 0, 10, 5, kRed},
      // The row's lower 40 % is the picture's: its smooth edge shows that share of it.
      {"opaque from below a row's centre", 255, 255, 9.6f, 10.4f, 9, ofColor(102, 0, 153)},
      {"opaque over all of it", 255, 255, 0, 20, 15, kRed},
      {"see-through over all of it", 0, 255, 0, 20, 15, blue},
      {"opaque under a see-through tint", 255, 0, 0, 20, 15, blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<unsigned char> texels = {255, 0, 0, c.alpha, 255, 0, 0, c.alpha,
                                               255, 0, 0, c.alpha, 255, 0, 0, c.alpha};
    ofTexture red;
    red.loadData(texels.data(), 2, 2, GL_RGBA);
    ofPixels pixels = render(
        40, 20,
        [&] {
          ofEnableAlphaBlending();
          ofSetColor(255, 255, 255, c.tint);
          red.draw(0, c.top, 40, c.height);
        },
        blue);
    // Never the bare black of a clear left undone.
    EXPECT_TRUE(near(pixels.getColor(20, c.row), c.expected));
  }
}

// Texel for pixel, a picture shows its texels as they are; half a pixel off, or scaled, it is
// still filtered between them.
TEST_F(DrawingTest, PicturesAreFilteredUnlessTheyLandTexelForPixel) {
  // 2 x 1: red, then green.
  const unsigned char texels[] = {255, 0, 0, 255, 0, 255, 0, 255};
  ofTexture pair;
  pair.loadData(texels, 2, 1, GL_RGBA);
  struct Case {
    float x, width;
    int pixel;
    bool mixed;  // red and green both in it
  };
  const Case cases[] = {{4, 2, 4, false}, {4, 2, 5, false}, {4.5f, 2, 5, true}, {4, 4, 5, true}};
  for (bool blending : {false, true}) {
    for (const Case& c : cases) {
      ofPixels pixels = render(10, 1, [&] {
        if (blending)
          ofEnableAlphaBlending();
        ofSetColor(255, 255, 255, blending ? 254 : 255);
        pair.draw(c.x, 0, c.width, 1);
      });
      const ofColor seen = pixels.getColor(c.pixel, 0);
      SCOPED_TRACE(testing::Message() << (blending ? "blended " : "") << "at " << c.x << ", "
                                      << c.width << " wide: " << seen);
      EXPECT_EQ(seen.r > 32 && seen.g > 32, c.mixed);
    }
  }
}

TEST_F(DrawingTest, ColourTintsPictures) {
  ofImage image;
  image.allocate(4, 4, OF_IMAGE_COLOR_ALPHA);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      image.setColor(x, y, kWhite);
  image.reloadTexture();
  ofPixels pixels = render(40, 40, [&] {
    ofSetColor(128);
    image.draw(0, 0, 40, 40);
  });
  EXPECT_TRUE(near(pixels.getColor(20, 20), ofColor(128)));
}

TEST_F(DrawingTest, RotationAboutXForeshortensAQuad) {
  // A 100 x 100 page turned 60 degrees about its horizontal centre line, as a page turn does.
  ofPixels pixels = render(200, 200, [] {
    ofSetColor(kRed);
    ofTranslate(100, 100);
    ofRotateX(60);
    ofRect(-50, -50, 100, 100);
  });
  int height = redExtent(pixels, 100, true);
  EXPECT_GT(height, 40);  // cos 60 = 0.5, with perspective on top
  EXPECT_LT(height, 62);
  // One edge comes toward the camera and looks wider than the one that goes away.
  int top = redExtent(pixels, 100 - height / 2 + 2, false);
  int bottom = redExtent(pixels, 100 + height / 2 - 2, false);
  EXPECT_GT(std::abs(top - bottom), 4) << "top " << top << " bottom " << bottom;
}

TEST_F(DrawingTest, TriangleListFillsEachTriangle) {
  ofPixels pixels = render(100, 100, [] {
    ofSetColor(kRed);
    ofDrawTriangleList({{0, 0}, {40, 0}, {0, 40}, {100, 100}, {60, 100}, {100, 60}});
  });
  EXPECT_TRUE(near(pixels.getColor(8, 8), kRed));
  EXPECT_TRUE(near(pixels.getColor(92, 92), kRed));
  EXPECT_TRUE(near(pixels.getColor(50, 50), kBlack));
}

TEST_F(DrawingTest, BufferReadsBackTopRowFirstAndNestsInsideAnother) {
  ofPixels inner;
  ofPixels outer = render(100, 60, [&] {
    inner = render(50, 40, [] {
      ofSetColor(kRed);
      ofRect(0, 0, 50, 10);
    });
    ofSetColor(kWhite);
    ofRect(0, 50, 100, 10);
  });
  EXPECT_TRUE(near(inner.getColor(25, 2), kRed));
  EXPECT_TRUE(near(inner.getColor(25, 35), kBlack));
  EXPECT_TRUE(near(outer.getColor(50, 55), kWhite));
  EXPECT_TRUE(near(outer.getColor(50, 5), kBlack));
}

// A 40 x 40 buffer, black with a red band along its top.
void DrawRedBandAtTheTop(ofFbo& fbo) {
  fbo.allocate(40, 40, GL_RGBA);
  fbo.begin(true);
  ofBackground(0);
  ofSetColor(kRed);
  ofRect(0, 0, 40, 10);
  fbo.end();
}

TEST_F(DrawingTest, BufferDrawnBackShowsItsPictureUpright) {
  ofFbo fbo;
  DrawRedBandAtTheTop(fbo);
  ofPixels pixels = render(40, 40, [&] {
    ofSetColor(255);
    fbo.draw(0, 0);
  });
  EXPECT_TRUE(near(pixels.getColor(20, 3), kRed));
  EXPECT_TRUE(near(pixels.getColor(20, 35), kBlack));
}

TEST_F(DrawingTest, PictureTakenFromABufferOutlivesItUpright) {
  ofImage picture;
  {
    ofFbo fbo;
    DrawRedBandAtTheTop(fbo);
    picture.setFromTexture(fbo.getTextureReference());
    fbo.clear();
    EXPECT_FALSE(fbo.isAllocated());
  }
  EXPECT_EQ(picture.getWidth(), 40);
  EXPECT_EQ(picture.getImageType(), OF_IMAGE_COLOR_ALPHA);
  ofPixels drawn = render(40, 40, [&] {
    ofSetColor(255);
    picture.draw(0, 0);
  });
  EXPECT_TRUE(near(drawn.getColor(20, 3), kRed)) << "drawn upright after the buffer is gone";
  EXPECT_TRUE(near(drawn.getColor(20, 35), kBlack));
  EXPECT_TRUE(near(picture.getColor(20, 3), kRed)) << "read back top row first";
  EXPECT_TRUE(near(picture.getColor(20, 35), kBlack));
}

}  // namespace

// A see-through picture drawn through its bands shows what it shows drawn whole, however it
// is placed: filtering and a multisampled pixel's samples reach beyond the texels with alpha,
// and the bands must reach as far.
TEST_F(DrawingTest, SeeThroughPictureShowsTheSameThroughItsBands) {
  constexpr int kWide = 160, kHigh = 118;
  // A hard-edged block whose side is on a band's column, a soft disc and a speck, on nothing;
  // the nothing has colour, which filtering would show wherever the bands left out too much.
  std::vector<unsigned char> texels;
  for (int y = 0; y < kHigh; ++y) {
    for (int x = 0; x < kWide; ++x) {
      const bool block = x >= 16 && x < 40 && y >= 34 && y < 52;
      const bool speck = x >= 128 && x < 131 && y >= 10 && y < 13;
      const float d = std::hypot(x - 70.0f, y - 70.0f);
      const int alpha = block || speck ? 255 : std::max(0, static_cast<int>(255 - 25 * d));
      const unsigned char texel[4] = {static_cast<unsigned char>(alpha > 0 ? 40 + x : 200),
                                      static_cast<unsigned char>(alpha > 0 ? 2 * y : 50), 90,
                                      static_cast<unsigned char>(alpha)};
      texels.insert(texels.end(), texel, texel + 4);
    }
  }
  const ofTexelBands bands = ofTexelBands::measure(texels.data(), kWide, kHigh, 4);
  ASSERT_FALSE(bands.empty());
  ofTexture picture;
  picture.loadData(texels.data(), kWide, kHigh, GL_RGBA);
  struct Case {
    const char* name;
    float x, y, w, h;
    float u0, u1;
  };
  const Case cases[] = {
      {"texel for pixel", 10, 5, kWide, kHigh, 0, 1},
      {"between pixels", 10.5f, 5.25f, kWide, kHigh, 0, 1},
      {"magnified", 3, 2, 1.5f * kWide, 1.5f * kHigh, 0, 1},
      {"minified", 20, 20, 0.3f * kWide, 0.3f * kHigh, 0, 1},
      {"mirrored", 10 + kWide, 5, -kWide, kHigh, 0, 1},
      {"left half", 10, 5, kWide / 2.0f, kHigh, 0, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto draw = [&](const ofTexelBands* through) {
      ofFbo fbo;
      fbo.allocate(256, 200, GL_RGBA, 4);
      fbo.begin(true);
      ofBackground(ofColor(10, 120, 30));
      ofEnableAlphaBlending();
      ofSetColor(255, 255, 255, 220);
      const ofVec3f corners[4] = {
          {c.x, c.y, 0}, {c.x + c.w, c.y, 0}, {c.x + c.w, c.y + c.h, 0}, {c.x, c.y + c.h, 0}};
      const float uv[8] = {c.u0, 0, c.u1, 0, c.u1, 1, c.u0, 1};
      ofQuadPicture quad;
      quad.texture = picture.getTextureId();
      quad.texelsWide = kWide;
      quad.texelsHigh = kHigh;
      quad.bands = through;
      ofShapeBatch::texturedQuad(quad, corners, uv);
      fbo.end();
      ofPixels pixels;
      fbo.readToPixels(pixels);
      return pixels;
    };
    const ofPixels whole = draw(nullptr), banded = draw(&bands);
    int differing = 0;
    for (int y = 0; y < whole.getHeight(); ++y) {
      for (int x = 0; x < whole.getWidth(); ++x)
        differing += !near(banded.getColor(x, y), whole.getColor(x, y), 1);
    }
    EXPECT_EQ(differing, 0);
  }
}
