#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/sound/musictestpeer.h"
#include "game/sound/ofsoundtestpeer.h"
#include "scene/controller.h"
#include "sound/loopset.h"
#include "sound/music.h"
#include "sound/ofsound.h"
#include "support/gamedriver.h"

namespace {

// Long enough for a page turn and the cross-fade's start.
constexpr int kSettle = 150;

// The music that is sounding or fading in: the playing group's songs and the
// opponents' loop set, by file name.
std::set<std::string> Heard(Music& music) {
  std::set<std::string> heard;
  for (const auto& song : MusicTestPeer::Playing(music)) {
    const auto* named = dynamic_cast<const OfSound*>(song.get());
    if (named != nullptr && song->GetVolumeTarget() > 0)
      heard.insert(OfSoundTestPeer::FileName(*named));
  }
  LoopSet* loops = music.GetSoundEffect<LoopSet>("opponents");
  if (loops != nullptr && loops->IsPlaying() && loops->GetVolumeTarget() > 0) {
    heard.insert("opponents");
  }
  return heard;
}

std::set<std::string> HeardAfterStart(unsigned slot) {
  Veltrane::Config config;
  config.first_slot = slot;
  GameDriver game(config);
  game.Frames(kSettle);
  return Heard(game.App().GetMusic());
}

class StepBack : public ::testing::TestWithParam<unsigned> {};

// "[" brings the music the scene stepped into plays when it is entered from the front.
TEST_P(StepBack, PlaysTheMusicOfTheSceneSteppedInto) {
  const unsigned from = GetParam();
  Veltrane::Config config;
  config.first_slot = from;
  GameDriver game(config);
  game.Frames(kSettle);
  GameDriver::Key(Controller::kPreviousKey, true);
  game.Frames(1);
  GameDriver::Key(Controller::kPreviousKey, false);
  game.Frames(kSettle);
  ASSERT_EQ(game.App().GetSceneIndex(), from - 1);
  const std::set<std::string> heard = Heard(game.App().GetMusic());
  EXPECT_FALSE(heard.empty());
  EXPECT_EQ(heard, HeardAfterStart(from - 1));
}

// Each card back to the scene before it, and the ending back to the tree people.
INSTANTIATE_TEST_SUITE_P(Cards, StepBack, ::testing::Values(1u, 3u, 5u, 7u, 9u));

}  // namespace
