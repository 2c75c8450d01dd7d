/*
 * Renders dialogues into an off-screen buffer, reads the pixels back and checks where text of a
 * given colour landed. Script queues the same steps on either dialogue class, Render plays some
 * frames and draws the state reached, and FindInk measures the matching pixels. Most checks
 * compare two renderings, so they do not depend on exact glyph shapes. The window has to be open
 * before anything is rendered, which the fixture sees to.
 */
#include "dialogue/fontdialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "dialogue/dialogue.h"
#include "kit/of.h"
#include "support/ink.h"
#include "support/stateguard.h"
#include "support/testwindow.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 240;

bool White(const ofColor& c) {
  return c.r > 128 && c.g > 128 && c.b > 128;
}
bool Red(const ofColor& c) {
  return c.r > 128 && c.g < 64 && c.b < 64;
}

class FontDialogueTest : public ::testing::Test {
 protected:
  StateGuard kept{VELTRANE_DATA_DIR};

  void SetUp() override {
    // A fatal failure in here ends SetUp, and the test body is then not run without a window.
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(kWidth, kHeight));
    ofClockSetFixed(true);
    ofClockReset();
  }

  // White text at (100, 100) typed as fast as the frames allow; `extra` adds
  // steps before the message.
  static void Script(Dialogue& dialogue, const std::string& text,
                     const std::function<void(Dialogue&)>& extra = nullptr) {
    dialogue.Position("spot", ofVec3f(100, 100, 0)).Speed(10000).Foreground(ofColor(255));
    if (extra)
      extra(dialogue);
    // Queued last, because steps play in order and the size or colours from `extra` must be in
    // force before the text appears.
    dialogue.Message(text, "spot");
  }

  // Continues from wherever the dialogue stands, so two calls on one dialogue add up. It draws
  // only once, after the last update.
  static ofPixels Render(Dialogue& dialogue, int frames) {
    for (int i = 0; i < frames; ++i) {
      ofClockAdvanceFrame();
      dialogue.Update();
    }
    ofFbo frame;
    frame.allocate(kWidth, kHeight, GL_RGBA);
    frame.begin(true);
    ofBackground(0);
    dialogue.Draw();
    frame.end();
    ofPixels pixels;
    frame.readToPixels(pixels);
    return pixels;
  }
};

TEST_F(FontDialogueTest, DrawsWhereAPlainDialogueDraws) {
  Dialogue plain;
  FontDialogue font;
  Script(plain, "Ten Opponents");
  Script(font, "Ten Opponents");
  const Ink plain_ink = FindInk(Render(plain, 40), White);
  const Ink font_ink = FindInk(Render(font, 40), White);
  ASSERT_GT(plain_ink.count, 0);
  ASSERT_GT(font_ink.count, 0);
  for (const Ink& ink : {plain_ink, font_ink}) {
    EXPECT_NEAR(ink.left, 100, 6);
    EXPECT_LT(ink.top, 100);
    EXPECT_GT(ink.bottom, 85);
    EXPECT_LT(ink.bottom, 115);
  }
}

TEST_F(FontDialogueTest, PartlyTypedTextDrawsItsLettersSoFar) {
  FontDialogue font;
  Script(font, "abcdefgh");
  // Position, Speed, Foreground, Message, then one letter per frame.
  const Ink two = FindInk(Render(font, 6), White);
  // Six more frames make twelve: four steps and all eight letters, against two letters in the
  // first picture.
  const Ink all = FindInk(Render(font, 6), White);
  ASSERT_GT(two.count, 0);
  EXPECT_NEAR(two.left, all.left, 1);
  // Two of eight letters take about a quarter of the width, so a third leaves some room for uneven
  // glyphs.
  EXPECT_LT(two.right - two.left, (all.right - all.left) / 3);
}

TEST_F(FontDialogueTest, FontSizeStepsChangeTheGlyphs) {
  struct Case {
    float size;
    double scale;  // glyph height against the default 12 points
    double tolerance;
  };
  FontDialogue base;
  Script(base, "H");
  const Ink twelve = FindInk(Render(base, 10), White);
  ASSERT_GT(twelve.count, 0);
  // 12.9 points are loaded as 12: the very same glyph.
  for (const Case& c : {Case{12.9f, 1, 0}, Case{24, 2, 0.3}, Case{36, 3, 0.4}}) {
    FontDialogue font;
    Script(font, "H", [&](Dialogue& d) { d.FontSize(c.size); });
    const Ink ink = FindInk(Render(font, 10), White);
    // The bounds are inclusive, so rows 90 to 99 make a height of 10, not 9.
    const double scale = double(ink.bottom - ink.top + 1) / (twelve.bottom - twelve.top + 1);
    EXPECT_NEAR(scale, c.scale, c.tolerance) << c.size;
  }
}

TEST_F(FontDialogueTest, OnlyThePlainDialogueDrawsItsBackgroundBox) {
  const auto red_box = [](Dialogue& d) { d.Background(ofColor(255, 0, 0)); };
  Dialogue plain;
  FontDialogue font;
  Script(plain, "box", red_box);
  Script(font, "box", red_box);
  // Proves that the script does produce red pixels; without it the zero below would mean nothing.
  EXPECT_GT(FindInk(Render(plain, 20), Red).count, 0);
  EXPECT_EQ(FindInk(Render(font, 20), Red).count, 0);
}

}  // namespace
