// The first match's rules, played frame by frame against its real Box2D world
// on the fixed clock.
#include "scenes/firstmatch/scene1controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/veltrane.h"
#include "game/scenes/firstmatch/matchdriver.h"
#include "parameters/constants.h"
#include "scenes/firstmatch/scene1.h"
#include "support/stateguard.h"

namespace {

using Phase = MatchDriver::Phase;

// Each test gets a fresh match on a reset fixed clock with a fixed random seed, so counts of
// frames mean the same in each run. A test lets the driver reach a phase, then overwrites the
// ball, a racket or a key just before a frame and reads the outcome from the model. The script
// only runs forward, so a table of cases has to list its phases in script order for one match to
// serve them all.
class FirstMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    ofClockSetFixed(true);
    ofClockReset();
    ofSeedRandom(1);
    // Built after the clock is reset, because the driver sets the scene up at the current clock
    // time.
    match = std::make_unique<MatchDriver>(app);
  }
  Scene1Model& model() { return match->model; }

  // Members are destroyed in reverse order: the match goes first, then the app it was built on,
  // and the guard last.
  StateGuard kept{VELTRANE_DATA_DIR};
  Veltrane app;
  std::unique_ptr<MatchDriver> match;
};

TEST_F(FirstMatch, EachPhaseHitsAlongItsOwnDirection) {
  struct Case {
    Phase phase;
    // True lays the ball on racket2, false on racket1.
    bool player;
    bool hits;
    // Compared by dot product with the normalized velocity, so it has to be of unit length; 0.999
    // then allows about 2.6 degrees. It is not read where no hit is expected.
    ofVec2f direction;
  };
  const ofVec2f diagonal = racket_diagonal_hit_direction;
  const Case cases[] = {
      {Phase::kIntroduction, true, false, {}},
      {Phase::kIntroduction, false, false, {}},
      {Phase::kRally, true, true, racket2_low_hit_direction},
      {Phase::kRally, false, true, racket1_low_hit_direction},
      {Phase::kFall, false, true, diagonal},
      {Phase::kFall, true, true, -diagonal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << MatchDriver::Name(c.phase) << (c.player ? ", player" : ", opponent"));
    ASSERT_TRUE(match->Reach(c.phase));
    bool hit = false;
    for (int i = 0; i < 200 && !hit; ++i) {
      // Pinning sets the velocity back to zero before each frame, so gravity cannot build up speed
      // over the 200 tries and pass for a hit.
      match->Pin(c.player ? model().racket2_position : model().racket1_position);
      match->Frame();
      hit = match->BallVelocity().length() > low_hit_mean / 2;
    }
    ASSERT_EQ(hit, c.hits);
    if (c.hits) {
      EXPECT_GT(match->BallVelocity().normalized().dot(c.direction), 0.999f);
    }
  }
}

TEST_F(FirstMatch, OpponentChasesOnlyOnItsHalf) {
  ASSERT_TRUE(match->Reach(Phase::kRally));
  const float rest_y = MatchDriver::RestingBall().y;
  const float reach = racket_radius + ball_radius;
  // The target is not put back between positions: each run starts where the last one left the
  // opponent, while the two measures below start anew.
  for (const float x : {6.0f, 2.0f, -3.0f, -11.0f, -1.0f}) {
    SCOPED_TRACE(testing::Message() << "ball at x = " << x);
    float rightmost = -1e9f;
    float last_distance = 0;
    for (int i = 0; i < 600; ++i) {
      match->Pin({x, rest_y});
      match->Frame();
      // The maximum covers all 600 frames, so a single step too far to the right fails; the
      // distance below is overwritten each time and counts only as it stands at the end.
      rightmost = std::max(rightmost, model().racket1_target.x);
      last_distance = std::fabs(model().racket1_target.x - x);
    }
    if (x > 0) {
      EXPECT_LT(rightmost, -float(racket_radius)) << "it stays on its own half";
    } else {
      // The target may stop up to one step of racket_speed short of touching the ball.
      EXPECT_LE(last_distance, reach + racket_speed) << "it has come to the ball";
    }
  }
}

TEST_F(FirstMatch, DeleteGivesANewRestingBallNextFrame) {
  struct Case {
    Phase phase;
    bool dead;
  };
  const Case cases[] = {
      {Phase::kIntroduction, false},
      {Phase::kRally, false},
      {Phase::kSplitGravity, true},
      {Phase::kTitle, false},
  };
  // Moved on the panel after the scene was built: the new balls bounce as it says now.
  const float slid = 0.4f;
  restitution = slid;
  // One unit above the height at which a ball lies on the floor.
  const ofVec2f start(6, court_thickness + ball_radius + 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(MatchDriver::Name(c.phase));
    ASSERT_TRUE(match->Reach(c.phase));
    // Place and speed both differ from those of a new ball, so the old ball cannot pass for one.
    match->Pin({-4, 5}, {3, 2});
    match->Key(OF_KEY_DEL, true);
    match->Frame();
    EXPECT_EQ(model().ball, nullptr);
    match->Frame();
    ASSERT_NE(model().ball, nullptr);
    // Exact equality holds because the new ball has not been moved in the frame that makes it; one
    // step of gravity would already show in its velocity.
    EXPECT_EQ(match->BallPosition(), start);
    EXPECT_EQ(match->BallVelocity(), ofVec2f(0, 0));
    EXPECT_FLOAT_EQ(model().ball->GetFixtureList()->GetRestitution(), c.dead ? 0 : slid);
    match->Frame(5);
    EXPECT_NE(model().ball, nullptr) << "a held key deletes once";
    // Without the release the key would still count as held, and the next case's press would not
    // be a new one.
    match->Key(OF_KEY_DEL, false);
  }
}

// A ball made after a Delete while gravity is split rises to the ceiling like
// the one it replaces, and the script goes on with it.
TEST_F(FirstMatch, BallDeletedInSplitGravityComesBackAndFalls) {
  ASSERT_TRUE(match->Reach(Phase::kSplitGravity));
  match->Key(OF_KEY_DEL, true);
  // One frame removes the ball and the next one makes its successor.
  match->Frame(2);
  match->Key(OF_KEY_DEL, false);
  ASSERT_NE(model().ball, nullptr);
  match->Frame(200);
  EXPECT_NEAR(match->BallPosition().y, court_height - court_thickness - ball_radius, 0.01);
  EXPECT_TRUE(model().ball_below);
}

TEST_F(FirstMatch, ScriptWaitsForEachEventInTurn) {
  ASSERT_TRUE(match->Reach(Phase::kServe));
  // No hit for longer than the 20 s: the court does not turn.
  for (int i = 0; i < 1500; ++i) {
    // 1500 frames are 25 s at 60 frames a second, and the ball stays out of the racket's reach
    // throughout.
    match->Pin(MatchDriver::RestingBall());
    match->Frame();
  }
  EXPECT_TRUE(match->Blocked("hit"));
  EXPECT_EQ(model().flip_progress, 0);
  // The late serve starts the turn at once.
  ASSERT_TRUE(match->Reach(Phase::kRally));
  match->Frame(2);
  EXPECT_TRUE(model().rotating);

  // Before the court has turned, neither the ball going over nor a high ball counts.
  for (int i = 0; i < 300; ++i) {
    // Odd frames put the ball on the opponent's half moving left, which releases the first barrier
    // further down; even frames hold it at 95% of the court's height, above the 85% that is still
    // too low for the second.
    match->Pin(i % 2 ? ofVec2f(-5, 3) : ofVec2f(6, 0.95f * court_height), {-3, 0});
    match->Frame();
  }
  EXPECT_FALSE(model().split_gravity);
  EXPECT_FALSE(model().ball_below);

  ASSERT_TRUE(match->Reach(Phase::kUpsideDown));
  struct Probe {
    const char* barrier;
    ofVec2f position;
    ofVec2f velocity;
    // Whether a single frame with this ball takes the script past the barrier.
    bool releases;
  };
  const float hcl = half_court_length;
  // For each barrier the refused balls come before the accepted one, since a released barrier does
  // not block again. The first needs the ball between the left wall and the net and moving left: a
  // wrong side, a wrong direction and a place beyond the wall each fail alone.
  const Probe probes[] = {
      {"opponent_has_ball", {6, 3}, {-3, 0}, false},
      {"opponent_has_ball", {-5, 3}, {3, 0}, false},
      {"opponent_has_ball", {-hcl - 0.5f, 3}, {-3, 0}, false},
      {"opponent_has_ball", {-5, 3}, {-3, 0}, true},
      {"ball_below", {6, 0.85f * court_height}, {0, 0}, false},
      {"ball_below", {-6, 0.95f * court_height}, {0, 0}, true},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message()
                 << p.barrier << " at " << p.position << " moving " << p.velocity);
    // After a release the script may need a few frames to arrive at the next barrier; after a
    // refusal it is still there and no frame is played.
    for (int i = 0; i < 5 && !match->Blocked(p.barrier); ++i)
      match->Frame();
    ASSERT_TRUE(match->Blocked(p.barrier));
    match->Pin(p.position, p.velocity);
    match->Frame();
    EXPECT_EQ(match->Blocked(p.barrier), !p.releases);
  }
  for (int i = 0; i < 5 && !match->Blocked("retrieved"); ++i)
    match->Frame();
  ASSERT_TRUE(match->Blocked("retrieved"));
  EXPECT_TRUE(model().split_gravity);
  EXPECT_TRUE(model().ball_below);

  // Either racket's hit brings the title.
  for (int i = 0; i < 300 && !model().retrieved; ++i) {
    match->Pin(model().racket1_position);
    match->Frame();
  }
  EXPECT_TRUE(model().retrieved);
  match->Frame(10);
  EXPECT_GT(model().title_progress, 0);
}

TEST_F(FirstMatch, CourtTurnsTwentySecondsAfterTheServeIn1000Frames) {
  ASSERT_TRUE(match->Reach(Phase::kServe));
  // Taken before the serve is played, so the few frames until the hit are part of the tolerance of
  // 3 below.
  const int served = match->Frames();
  ASSERT_TRUE(match->Reach(Phase::kRally));
  int turning_frames = 0;
  int first_turning = -1;
  int turned_when_flipped = -1;  // frames of turning when the script heard of it
  float previous = model().flip_progress;
  // 1200 frames of waiting and 1000 of turning leave about 800 in which a turn that ran on would
  // be counted.
  while (match->Frames() < served + 3000) {
    // A ball on the player's floor never gets to the opponent's half, so the script cannot go on
    // past the turn.
    match->Pin(MatchDriver::RestingBall());
    match->Frame();
    // Any change at all counts as a frame of turning, hence the exact comparison of floats.
    if (model().flip_progress != previous) {
      ++turning_frames;
      if (first_turning < 0)
        first_turning = match->Frames();
    }
    if (model().flipped && turned_when_flipped < 0)
      turned_when_flipped = turning_frames;
    previous = model().flip_progress;
  }
  EXPECT_NEAR(first_turning - served, 1200, 3) << "20 s after the serve";
  EXPECT_EQ(turning_frames, 1000);
  EXPECT_GT(model().flip_progress, 0.9999f);
  EXPECT_LT(model().flip_progress, 1.0f);
  // The script may hear of the turn one frame before the last change of flip_progress or together
  // with it.
  EXPECT_GE(turned_when_flipped, 999);
  EXPECT_LE(turned_when_flipped, 1000);
}

TEST_F(FirstMatch, SplitGravityPullsTheBallToTheCeilingOnThePlayersHalf) {
  ASSERT_TRUE(match->Reach(Phase::kSplitGravity));
  struct Case {
    const char* name;
    ofVec2f start;
    float surface;  // height of the ball's centre where it comes to lie
  };
  const Case cases[] = {
      {"opponent's half", {-1.5f, 2}, float(court_thickness + ball_radius)},
      {"player's half", {6, 3}, float(court_height - court_thickness - ball_radius)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The opponent is kept far from the ball so that it cannot play it.
    model().racket1_position = model().racket1_target =
        ofVec2f(-half_court_length + racket_radius, 0.731f);
    match->Pin(c.start);
    int landed = -1;
    float farthest_after_landing = 0;
    for (int i = 0; i < 160; ++i) {
      match->Frame();
      const float off_surface = std::fabs(match->BallPosition().y - c.surface);
      if (landed < 0 && off_surface < 0.01f)
        landed = i;
      // Watches 20 frames from the landing on: a landing at frame 50 covers 50 to 69. A bounce
      // would lift the ball off the surface within them.
      if (landed >= 0 && i < landed + 20)
        farthest_after_landing = std::max(farthest_after_landing, off_surface);
    }
    ASSERT_GE(landed, 0) << "it reaches the surface";
    EXPECT_LT(farthest_after_landing, 0.01f) << "and stays there without bouncing";
  }
}

TEST_F(FirstMatch, HandsOnARacketStandingOnTheFloor) {
  std::unique_ptr<Scene> fresh(Scene1::Create(app, ofVec3f(3, 4, 0)));
  const ofVec2f start = racket2_start_position;
  EXPECT_EQ(fresh->GetPlayerPosition(), ofVec3f(-start.x, start.y, 0))
      << "the carried position is ignored";

  const float floor_height = court_thickness + racket_radius;
  // Reads the racket as it is now: x is handed on with its sign changed, while y has to be the
  // floor height however high the racket is at the moment.
  const auto expect_on_floor = [&] {
    const ofVec2f r = model().racket2_position;
    const ofVec3f handed = match->controller.HandOverPosition();
    EXPECT_EQ(handed.x, -r.x);
    EXPECT_NEAR(handed.y, floor_height, 1e-4) << "the next scene starts the racket on its floor";
  };
  ASSERT_TRUE(match->Reach(Phase::kRally));
  // Moves the racket away from its start, so that handing on the start position would not pass.
  match->Key(OF_KEY_LEFT, true);
  match->Frame(20);
  match->Key(OF_KEY_LEFT, false);
  for (const Phase phase : {Phase::kRally, Phase::kUpsideDown}) {
    SCOPED_TRACE(MatchDriver::Name(phase));
    ASSERT_TRUE(match->Reach(phase));
    match->Frame(200);
    expect_on_floor();
  }
  // Skipped at any moment of the racket's fall towards the ceiling, and once it rests there.
  ASSERT_TRUE(match->Reach(Phase::kFall));
  // The first check falls on the very frame the phase is reached, before the racket has had time
  // to fall.
  for (int frame = 0; frame <= 200; frame += 10) {
    SCOPED_TRACE(frame);
    expect_on_floor();
    match->Frame(10);
  }
}

TEST_F(FirstMatch, KeysAreMirroredOnceTheBallIsBelow) {
  // A short hold moves the racket's target by whole steps; a long one takes it
  // to the edge of the player's half: the wall, or just short of the net.
  enum class Expect { kMovedBy, kEndsBetween };
  struct Case {
    Phase phase;
    int key;
    int frames;
    Expect expect;
    float low;
    float high;
  };
  const float speed = racket_speed;
  const float wall = half_court_length;
  // The target stops once it is nearer to the net than this, and its last step may carry it past
  // by less than one racket_speed, so it ends between racket_radius and racket_radius +
  // racket_speed.
  const float net = racket_speed + racket_radius;
  const float steps = 10 * speed;
  // Turning the court alone does not swap the keys: right still adds to x in kUpsideDown, and only
  // from kFall on does it subtract.
  const Case cases[] = {
      {Phase::kRally, OF_KEY_LEFT, 10, Expect::kMovedBy, -steps, -steps},
      {Phase::kRally, OF_KEY_RIGHT, 10, Expect::kMovedBy, steps, steps},
      {Phase::kRally, OF_KEY_RIGHT, 300, Expect::kEndsBetween, wall, wall + speed},
      {Phase::kRally, OF_KEY_LEFT, 300, Expect::kEndsBetween, net - speed, net},
      {Phase::kUpsideDown, OF_KEY_RIGHT, 10, Expect::kMovedBy, steps, steps},
      {Phase::kFall, OF_KEY_LEFT, 10, Expect::kMovedBy, steps, steps},
      {Phase::kFall, OF_KEY_RIGHT, 10, Expect::kMovedBy, -steps, -steps},
      {Phase::kFall, OF_KEY_LEFT, 300, Expect::kEndsBetween, wall, wall + speed},
      {Phase::kFall, OF_KEY_RIGHT, 300, Expect::kEndsBetween, net - speed, net},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << MatchDriver::Name(c.phase) << ", key " << c.key << " for " << c.frames);
    ASSERT_TRUE(match->Reach(c.phase));
    const float before = model().racket2_target.x;
    match->Key(c.key, true);
    match->Frame(c.frames);
    match->Key(c.key, false);
    // If the released key still counted, this frame would add an eleventh step to the ten
    // expected.
    match->Frame();
    const float after = model().racket2_target.x;
    const float measured = c.expect == Expect::kMovedBy ? after - before : after;
    // The margin takes up rounding, and it lets a case with equal low and high pass at all.
    EXPECT_GT(measured, c.low - 1e-3f);
    EXPECT_LT(measured, c.high + 1e-3f);
  }
}

}  // namespace
