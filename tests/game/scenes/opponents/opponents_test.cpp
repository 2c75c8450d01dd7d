// Each opponent in a scripted situation of its own turn, showing the rule it
// bends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "game/scenes/opponents/match.h"
#include "game/scenes/opponents/opponentsoundstestpeer.h"
#include "game/scenes/opponents/scene3controllertestpeer.h"
#include "parameters/constants.h"
#include "scenes/opponents/opponentsounds.h"
#include "scenes/opponents/roster.h"
#include "utilities/utilities.h"

namespace {

// Where every serve sends the opponent's racket.
ofVec2f FarEnd() {
  return ofVec2f(half_court_length, racket_radius + court_thickness);
}

// The opponent's racket takes a ball put at rest in its reach, or one that
// it goes to fetch.
bool OpponentReturns(Match& m, ofVec2f at) {
  m.PlaceBall(at);
  m.model.ball_live = false;
  return m.RunUntil([&] { return m.model.ball_live; }, 400);
}
bool OpponentReturns(Match& m) {
  return OpponentReturns(m, m.model.racket2_position + ofVec2f(-0.1f, 0.1f));
}

// The player's racket takes a ball put at rest in its reach.
bool PlayerReturns(Match& m) {
  m.PlaceBall(m.model.racket1_position + ofVec2f(0.1f, 0.1f));
  return m.RunUntil([&] { return m.BallVelocity().x > 5; }, 400);
}

// The ball laid to rest on the player's half, out of everyone's reach.
void Park(Match& m) {
  m.PlaceBall(ofVec2f(-3, court_thickness + ball_radius));
}

// Frames until the point, the counted bounces seen on its frame.
int BouncesAtPoint(Match& m, int limit) {
  const int points = m.model.points;
  if (!m.RunUntil([&] { return m.model.points > points; }, limit))
    return -1;
  return m.model.bounces;
}

struct Case {
  const char* name;
  int opponent;
  std::function<void(Match&)> check;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class OpponentRule : public ::testing::TestWithParam<Case> {};

TEST_P(OpponentRule, BendsTheRally) {
  Match m(7);
  ASSERT_TRUE(m.ReachTurn(GetParam().opponent));
  GetParam().check(m);
}

const Case kCases[] = {
    {"GravityRacketRisesUntilTheNextServe", Roster::kGravity,
     [](Match& m) {
       EXPECT_FLOAT_EQ(m.model.racket2_target.y, FarEnd().y);
       float previous = m.model.racket2_target.y;
       for (int i = 0; i < 120; ++i) {
         m.Frame();
         EXPECT_GE(m.model.racket2_target.y, previous);
         previous = m.model.racket2_target.y;
       }
       EXPECT_GT(previous, FarEnd().y + 0.3f);
       m.PressDelete();
       m.Frame();
       EXPECT_FLOAT_EQ(m.model.racket2_target.y, FarEnd().y);
     }},
    {"TimeSlowsTheWorldAfterItsHitsOnly", Roster::kTime,
     [](Match& m) {
       ASSERT_TRUE(OpponentReturns(m));
       EXPECT_TRUE(m.model.slow_motion);
       const ofVec2f before = m.Ball();
       const ofVec2f velocity = m.BallVelocity();
       m.Frame();
       EXPECT_NEAR(m.Ball().x - before.x, 0.1f * delta_time * velocity.x, 1e-3f);
       ASSERT_TRUE(PlayerReturns(m));
       EXPECT_FALSE(m.model.slow_motion);
     }},
    {"RacquetsHitWithFourDecoysThatLeaveWithIt", Roster::kRacquets,
     [](Match& m) {
       ASSERT_TRUE(OpponentReturns(m));
       ASSERT_EQ(m.model.extra_balls.size(), 4u);
       for (const b2Body* decoy : m.model.extra_balls) {
         EXPECT_LT(decoy->GetPosition().x - m.Ball().x, 0.2f + 3 * delta_time);
       }
       m.Frames(60);
       EXPECT_EQ(m.model.bounces, 0) << "decoys never count";
       m.GivePoint();
       ASSERT_TRUE(m.RunUntil([&] { return m.model.opponent == Roster::kCardTable; }, 1000));
       EXPECT_TRUE(m.model.extra_balls.empty());
     }},
    {"CardTableLosesToTheServesTwoBounces", Roster::kCardTable,
     [](Match& m) {
       ASSERT_TRUE(m.RunUntil([&] { return !m.model.particles.empty(); }, 400));
       EXPECT_EQ(m.model.particles.size(), 13u);
       EXPECT_TRUE(OpponentSoundsTestPeer::CardTablePlaying(
           Scene3ControllerTestPeer::Sounds(m.controller)));
       EXPECT_EQ(BouncesAtPoint(m, 400), 2);
       EXPECT_EQ(m.model.particles.size(), 13u) << "only the first touch shuffles";
       EXPECT_FLOAT_EQ(m.model.racket2_target.x, 0.377f * half_court_length);
     }},
    {"GlassBreaksOnItsThirdCountedHit", Roster::kGlass,
     [](Match& m) {
       // A hit within 0.3 s of the previous hit (here the player's) does not count.
       m.PlaceBall(m.model.racket2_position + ofVec2f(-0.1f, 0.1f));
       ASSERT_TRUE(m.RunUntil(
           [&] {
             m.model.last_hit_time = ofGetElapsedTimef();
             return m.BallVelocity().x < -5;
           },
           400));
       EXPECT_EQ(m.model.glass_hits, 0);
       for (int hit = 1; hit <= 3; ++hit) {
         Park(m);
         m.Frames(30);
         ASSERT_TRUE(OpponentReturns(m)) << hit;
         EXPECT_EQ(m.model.glass_hits, hit);
         EXPECT_EQ(m.model.particles.size(), hit == 3 ? 100u : 0u);
       }
       EXPECT_TRUE(OpponentSoundsTestPeer::GlassBreakPlaying(
           Scene3ControllerTestPeer::Sounds(m.controller)));
       // A broken pane neither moves nor hits: a ball dropped into its reach
       // bounces there for the point.
       const ofVec2f pane = m.model.racket2_target;
       m.PlaceBall(m.model.racket2_position + ofVec2f(-0.1f, 0.1f));
       EXPECT_EQ(BouncesAtPoint(m, 300), 2);
       EXPECT_EQ(m.model.racket2_target, pane);
     }},
    {"LateOneStandsIdleWhileEightBouncesWin", Roster::kLate,
     [](Match& m) {
       int bounces = -1;
       for (int serve = 0; serve < 5 && bounces < 0; ++serve) {
         // A ball that came to rest before its eighth bounce is served again.
         bounces = BouncesAtPoint(m, 2000);
         EXPECT_EQ(m.model.racket2_position, FarEnd());
         if (bounces < 0)
           m.PressDelete();
       }
       EXPECT_EQ(bounces, 8);
       m.Frames(30);
       EXPECT_FLOAT_EQ(m.model.racket2_target.x, 7.0f);
       EXPECT_LT(m.model.racket2_position.x, half_court_length - 1);
     }},
    {"BlankSlateReturnsOntoItsOwnHalf", Roster::kBlankSlate,
     [](Match& m) {
       // It drives the ball down and away from the net, into its own court.
       ASSERT_TRUE(OpponentReturns(m, ofVec2f(5, 1)));
       EXPECT_GT(m.BallVelocity().x, 0);
       float leftmost = m.Ball().x;
       const int points = m.model.points;
       ASSERT_TRUE(m.RunUntil(
           [&] {
             if (m.model.ball != nullptr)
               leftmost = std::min(leftmost, m.Ball().x);
             return m.model.points > points;
           },
           2000));
       EXPECT_EQ(m.model.bounces, 2);
       EXPECT_GT(leftmost, 0);
     }},
    {"ScholarTiresAndWritesItsTrail", Roster::kScholar,
     [](Match& m) {
       const float pace = m.model.scholar_pace;
       m.Frames(60);
       EXPECT_NEAR(m.model.scholar_pace, pace - 60.0f / 1800, 1e-4f);
       const auto labelled = [&](const char* label) {
         for (const Scene3Model::Trail& entry : m.model.trail) {
           if (entry.label != nullptr && std::string(entry.label) == label)
             return true;
         }
         return false;
       };
       ASSERT_TRUE(m.RunUntil([&] { return labelled("Bounce"); }, 400));
       ASSERT_TRUE(OpponentReturns(m));
       EXPECT_TRUE(labelled("Volley"));
       // Once the next opponent plays, the trail drains one entry a frame.
       m.GivePoint();
       ASSERT_TRUE(m.RunUntil([&] { return m.model.opponent == Roster::kScore; }, 1000));
       const size_t left = m.model.trail.size();
       ASSERT_GT(left, 2u);
       m.Frame();
       EXPECT_EQ(m.model.trail.size(), left - 1);
     }},
    {"ScoreJumpsToTheTouchdownAndNeverMisses", Roster::kScore,
     [](Match& m) {
       EXPECT_TRUE(m.model.eight->IsEnabled());
       EXPECT_EQ(m.model.ball->GetFixtureList()->GetRestitution(), 0);
       ASSERT_TRUE(m.RunUntil([&] { return !m.model.particles.empty(); }, 1500));
       EXPECT_GT(m.Ball().x, 0);
       EXPECT_NEAR(m.model.racket2_position.x, m.Ball().x, 0.1f)
           << "it stands where the ball came down";
       EXPECT_FLOAT_EQ(m.model.ball->GetFixtureList()->GetRestitution(), restitution);
       m.Frame();
       EXPECT_TRUE(m.model.ball_live) << "it takes the ball on the first frame in reach";
       EXPECT_EQ(m.model.bounces, 1);
       EXPECT_LT(m.BallVelocity().x, 0);
       // One bounce on its half after its own hit loses the point.
       m.PlaceBall(ofVec2f(m.model.racket2_position.x - 2, 1.5f));
       EXPECT_EQ(BouncesAtPoint(m, 200), 2);
     }},
    {"MirrorNeedsThreeRalliesOfTwoBounces", Roster::kMirror,
     [](Match& m) {
       EXPECT_FALSE(m.model.eight->IsEnabled());
       // Its reflection at x = 3 stays out of the way of the player's returns.
       m.Hold(OF_KEY_RIGHT, true);
       ASSERT_TRUE(m.RunUntil([&] { return m.model.racket1_target.x > -3; }, 200));
       m.Hold(OF_KEY_RIGHT, false);
       m.Frames(20);
       EXPECT_FLOAT_EQ(m.model.racket2_target.x, -m.model.racket1_target.x);
       for (int rally = 1; rally <= 3; ++rally) {
         ASSERT_TRUE(m.RunUntil([&] { return m.model.ball != nullptr && m.model.serving; }, 1000));
         ASSERT_TRUE(PlayerReturns(m)) << rally;
         ASSERT_TRUE(m.RunUntil([&] { return !m.model.serving; }, 1000)) << rally;
         EXPECT_EQ(m.model.score_count, std::min(rally, 2));
         EXPECT_EQ(m.model.points, rally < 3 ? 9 : 10);
         EXPECT_EQ(m.model.flap_angle, 180) << "its point leaves the card at rest";
       }
       EXPECT_FLOAT_EQ(m.model.racket2_target.x, -m.model.racket1_target.x);
     }},
};

INSTANTIATE_TEST_SUITE_P(Roster, OpponentRule, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
