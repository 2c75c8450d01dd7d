#include "scenes/cards/interlude1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenetable.h"
#include "app/veltrane.h"
#include "game/sound/loopsettestpeer.h"
#include "game/sound/musictestpeer.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "sound/loopset.h"
#include "sound/music.h"
#include "support/ink.h"
#include "support/paragraphs.h"
#include "support/stateguard.h"
#include "support/stillscene.h"
#include "support/testwindow.h"

namespace {

// The bright part of a picture: every pixel brighter than mid-grey.
Ink BrightInk(const ofPixels& pixels) {
  return FindInk(pixels, [](const ofColor& c) { return c.r >= 128 && c.g >= 128 && c.b >= 128; });
}

// The game's card of one slot, in a scene list of still scenes.
class InterludeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestWindow(window_width, window_height));
    ofClockSetFixed(true);
    ofClockReset();
    ofSeedRandom(3);
  }

  void StartAt(Slot card_slot, unsigned first_slot) {
    std::vector<SceneFactory> factories;
    for (unsigned slot = 0; slot < kSlotCount; ++slot) {
      if (slot == SlotIndex(card_slot)) {
        factories.push_back([this, slot](SceneHost& app, ofVec3f position) {
          const SceneRow& row = SceneTable()[slot];
          std::unique_ptr<Scene> made = row.create(app, position, row);
          card = made.get();
          return made;
        });
      } else {
        factories.push_back([this](SceneHost&, ofVec3f position) -> std::unique_ptr<Scene> {
          auto made = std::make_unique<StillScene>(position);
          still = made.get();
          return made;
        });
      }
    }
    Veltrane::Config config;
    config.first_slot = first_slot;
    app = std::make_unique<Veltrane>(config, factories);
    app->setup();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ofClockAdvanceFrame();
      app->update();
    }
  }

  StateGuard kept{VELTRANE_DATA_DIR};
  std::unique_ptr<Veltrane> app;
  Scene* card = nullptr;
  StillScene* still = nullptr;
};

TEST(StoryText, HasTheShapeOfTheCard) {
  const std::string text = SceneTable()[SlotIndex(Slot::kStory)].card.text;
  EXPECT_EQ(text.size(), 314u);
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_NE(text.back(), '\n');
  // Paragraphs of 3, 2, 1 and 1 lines, one empty line between them.
  EXPECT_EQ(ParagraphLengths(lines), (std::vector<int>{3, 2, 1, 1}));
}

TEST_F(InterludeTest, StoryCardTypesItsTextThenMovesOnWithThePosition) {
  StartAt(Slot::kStory, 1);
  ASSERT_NE(card, nullptr);
  const ofVec3f given = card->GetPlayerPosition();
  int frames = 0;
  while (app->GetSceneIndex() == 1 && frames < 60 * 60) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(app->GetSceneIndex(), 2u);
  // 314 letters at 20 a second, with the stops after the marks.
  EXPECT_GT(frames, 60 * 18);
  EXPECT_LT(frames, 60 * 30);
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->position, given);
  // The card's own trigger, already played through at the start, left the
  // music where it was.
  EXPECT_EQ(MusicTestPeer::WaitingAt(app->GetMusic()), "scene3");
}

TEST_F(InterludeTest, ChapterCardTypesItsTitleLetterByLetter) {
  StartAt(Slot::kChapter2, 5);
  Ink before = BrightInk(card->DrawImage().getPixelsRef());
  EXPECT_EQ(before.count, 0);

  // Five letters a second: after two seconds a few letters, after four more.
  Frames(120);
  const Ink some = BrightInk(card->DrawImage().getPixelsRef());
  Frames(120);
  const Ink more = BrightInk(card->DrawImage().getPixelsRef());
  ASSERT_GT(some.count, 0);
  EXPECT_GT(more.count, some.count);
  EXPECT_GT(more.right, some.right);
  // Large glyphs from x = 100, standing on the baseline at y = 100.
  EXPECT_GE(some.left, 98);
  EXPECT_LT(some.left, 110);
  EXPECT_LE(more.bottom, 110);
  EXPECT_GT(more.bottom - more.top, 15);
}

TEST_F(InterludeTest, CardsLookTheSameWhateverTheSceneBeforeLeftBlending) {
  for (const Slot slot : {Slot::kStory, Slot::kChapter2}) {
    SCOPED_TRACE(SlotIndex(slot));
    StartAt(slot, SlotIndex(slot));
    Frames(240);
    ofDisableAlphaBlending();
    const ofPixels after_no_blending = card->DrawImage().getPixelsRef();
    ofEnableAlphaBlending();
    const ofPixels after_blending = card->DrawImage().getPixelsRef();
    ASSERT_GT(BrightInk(after_blending).count, 0);
    EXPECT_EQ(BrightInk(after_no_blending).count, BrightInk(after_blending).count);
    EXPECT_TRUE(std::equal(after_blending.getPixels(),
                           after_blending.getPixels() + after_blending.size(),
                           after_no_blending.getPixels()));
  }
}

TEST_F(InterludeTest, FirstChapterCardStartsTheOpponentsLoopsOnce) {
  StartAt(Slot::kChapter1, 2);
  testing::internal::CaptureStdout();
  app->NextScene();  // from the first match to the card, with a page turn
  Frames(400);
  std::istringstream log(testing::internal::GetCapturedStdout());

  // Each layer started once, in layer order; no other sound started.
  std::vector<std::string> started;
  for (std::string line; std::getline(log, line);) {
    if (line.rfind("Playing ", 0) == 0)
      started.push_back(line.substr(8));
  }
  EXPECT_EQ(started,
            (std::vector<std::string>{"low_snd.wav", "arpeg_1.wav", "arpeg_2.wav", "arpeg_3.wav",
                                      "arpeg_4.wav", "speak_1.wav", "speak_2.wav", "speak_3.wav"}));
  const LoopSet* loops = app->GetMusic().GetSoundEffect<LoopSet>("opponents");
  ASSERT_NE(loops, nullptr);
  std::vector<float> targets;
  for (const auto& layer : LoopSetTestPeer::Layers(*loops))
    targets.push_back(layer->GetVolumeTarget());
  EXPECT_EQ(targets, (std::vector<float>{0.1f, 0.5f, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
