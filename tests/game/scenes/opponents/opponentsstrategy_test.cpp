// The bot against each opponent in turn, and what it does with a ball that
// lies still. Its keys reach the match through the kit's event queue, as the
// frame loop would deliver them.
#include "autoplay/opponentsstrategy.h"

#include <gtest/gtest.h>

#include "autoplay/autoplaykeys.h"
#include "game/scenes/opponents/match.h"
#include "parameters/constants.h"
#include "scenes/opponents/roster.h"
#include "support/blankscene.h"

namespace {

class BotMatch {
 public:
  explicit BotMatch(unsigned seed) : match(seed), onlooker(&match.controller) {
    ofGetEventQueue().clear();
    bot.Start();
  }
  ~BotMatch() { ofGetEventQueue().clear(); }

  // One frame as the loop runs it: the bot looks and presses, the keys
  // arrive, the match updates. Returns whether Delete went down.
  bool Frame() {
    keys.BeginFrame();
    bot.Play(onlooker, keys);
    bool deleted = false;
    for (const ofInputEvent& event : ofGetEventQueue().take()) {
      if (event.kind != ofInputEvent::KEY)
        continue;
      match.Hold(event.code, event.down);
      deleted = deleted || (event.code == OF_KEY_DEL && event.down);
    }
    match.Frame();
    return deleted;
  }

  Match match;
  // The bot's view of the match: the scene's rally, nothing else.
  BlankScene onlooker;
  OpponentsStrategy bot;
  AutoplayKeys keys;
};

TEST(OpponentsStrategy, PlaysOnlyTheTenOpponents) {
  Match m;
  BlankScene onlooker(&m.controller);
  OpponentsStrategy bot;
  EXPECT_TRUE(bot.Plays(OpponentsStrategy::kSlot, onlooker));
  EXPECT_FALSE(bot.Plays(OpponentsStrategy::kSlot + 2, onlooker));
}

class BeatsOpponent : public ::testing::TestWithParam<int> {};

TEST_P(BeatsOpponent, FromItsFirstServe) {
  const int opponent = GetParam();
  BotMatch play(3);
  ASSERT_TRUE(play.match.ReachTurn(opponent));
  const int points = play.match.model.points;
  int frames = 0;
  while (play.match.model.points == points && frames < 6000) {
    play.Frame();
    ++frames;
  }
  EXPECT_EQ(play.match.model.points, points + 1) << "still playing after " << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Roster, BeatsOpponent, ::testing::Range(0, Roster::kSize));

TEST(OpponentsStrategy, DeletesOnlyABallNobodyWillMove) {
  struct Case {
    const char* name;
    int opponent;
    ofVec2f rest;
    bool deletes;
  };
  const float floor = court_thickness + ball_radius;
  const Case cases[] = {
      {"the late one never comes for it", Roster::kLate, {6, floor}, true},
      {"an ordinary opponent fetches it", Roster::kBlankSlate, {6, floor}, false},
      {"on the player's own half it is played", Roster::kGravity, {-3, floor}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotMatch play(3);
    ASSERT_TRUE(play.match.ReachTurn(c.opponent));
    play.match.PlaceBall(c.rest);
    play.match.model.ball_live = false;
    bool deleted = false;
    bool moved = false;
    for (int frame = 0; frame < 400 && !deleted && !moved; ++frame) {
      deleted = play.Frame();
      moved = play.match.model.ball != nullptr && play.match.BallVelocity().length() > 3;
    }
    EXPECT_EQ(deleted, c.deletes);
    EXPECT_EQ(moved, !c.deletes);
  }
}

}  // namespace
