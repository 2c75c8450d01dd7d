/*
 * Follows a Music through the schedule that a Soundtrack queues into it. Each Update carries the
 * schedule on until it waits at a named transition, and TriggerTransition with that name lets it
 * go on. Songs pass from queued to playing to fading, the last two steps at a hand-over between
 * groups. The tests write the schedule's position and its song lists as one line of text and
 * compare that line after a scripted run of triggers and updates.
 */
#include "sound/music.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/scenetable.h"
#include "game/sound/musictestpeer.h"
#include "game/sound/ofsoundtestpeer.h"
#include "game/sound/soundfolder.h"
#include "sound/ofsound.h"
#include "sound/soundtrack.h"

namespace {

// "name@target,..." for one list of songs.
std::string Songs(const std::vector<std::unique_ptr<Sound>>& songs) {
  std::ostringstream text;
  for (const auto& song : songs) {
    // The comparison is by address: song refers to the element in the vector itself, so only the
    // first one goes without a comma.
    if (&song != &songs.front())
      text << ",";
    // The cast to a reference throws std::bad_cast if a song is not an OfSound, which fails the
    // test.
    text << OfSoundTestPeer::FileName(dynamic_cast<const OfSound&>(*song)) << "@"
         << song->GetVolumeTarget();
  }
  return text.str();
}

// Where the schedule stands and what it holds, in one line.
std::string Position(const Music& music) {
  // WaitingAt is empty while the schedule runs, which leaves two blanks after "wait", as in "next
  // 1 wait  | playing".
  return "next " + std::to_string(MusicTestPeer::NextEvent(music)) + " wait " +
         MusicTestPeer::WaitingAt(music) + " | playing " + Songs(MusicTestPeer::Playing(music)) +
         " | queued " + Songs(MusicTestPeer::Queued(music));
}

// Adds the fading list, which depends on what was played before; Position alone serves where only
// the place in the schedule matters.
std::string State(const Music& music) {
  return Position(music) + " | fading " + Songs(MusicTestPeer::Fading(music));
}

// Runs "u3 t:scene1 u6": three updates, a trigger of "scene1", six updates.
void Perform(Music& music, const std::string& actions) {
  std::istringstream words(actions);
  std::string word;
  while (words >> word) {
    // A word that does not start with "u" is taken as a trigger, and its first two characters are
    // dropped. Words are split at blanks, so a transition name must not contain one.
    if (word[0] == 'u') {
      for (int i = std::stoi(word.substr(1)); i > 0; --i)
        music.Update();
    } else {
      music.TriggerTransition(word.substr(2));
    }
  }
}

const std::string kIntro = "intro_loop.wav";
const std::string kLoops1 = "scene1loop1.wav@1,scene1loop2.wav@1,scene1loop3.wav@1";

// Gives each test a Music with the whole schedule queued, but no update run yet.
class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override { soundtrack.Queue(music); }

  // Declared first, so the sound files exist before the soundtrack and the music are built and
  // stay until both are gone.
  SoundFolder folder{SoundFolder::Soundtrack()};
  Soundtrack soundtrack{SceneCues()};
  Music music;
};

TEST_F(MusicTest, FreshScheduleStartsTheIntroAndWaitsForScene1) {
  // One line per frame: the intro is queued at 0.8, then raised to 1 as the schedule reaches its
  // wait, then handed over to playing. The fourth frame shows that it rests there.
  const std::string frames[] = {
      "next 1 wait  | playing  | queued " + kIntro + "@0.8 | fading ",
      "next 2 wait scene1 | playing  | queued " + kIntro + "@1 | fading ",
      "next 2 wait scene1 | playing " + kIntro + "@1 | queued  | fading ",
      "next 2 wait scene1 | playing " + kIntro + "@1 | queued  | fading ",
  };
  for (const std::string& expected : frames) {
    music.Update();
    EXPECT_EQ(State(music), expected);
  }
}

// The game played from start to end and round again: each trigger as its slot
// announces itself, then the frames until the schedule rests again.
TEST_F(MusicTest, CourseThroughTheWholeSoundtrack) {
  struct Step {
    const char* trigger;
    int updates;
    std::string state;
  };
  // The updates are one for each event up to the next wait and one for the hand-over. From 2 to 7
  // that is 5 + 1 = 6, from 12 to 21 it is 9 + 1 = 10. The step from 21 to 0 wraps round, 1 + 1 =
  // 2.
  const Step steps[] = {
      {"introduction", 3, "next 2 wait scene1 | playing " + kIntro + "@1 | queued  | fading "},
      {"scene1", 6,
       "next 7 wait scene3 | playing " + kLoops1 + " | queued  | fading " + kIntro + "@0"},
      {"scene3", 3,
       "next 9 wait scene2 | playing  | queued  | fading " +
           std::string("scene1loop1.wav@0,scene1loop2.wav@0,scene1loop3.wav@0")},
      {"scene2", 4,
       "next 12 wait scene4 | playing scene02_lows.wav@1,scene02_highs.wav@1 | queued  | fading "},
      {"scene4", 10,
       "next 21 wait scene5 | playing treeloop1.wav@1,treeloop2.wav@1,treeloop3.wav@1 | queued  | "
       "fading scene02_lows.wav@0,scene02_highs.wav@0"},
      {"scene5", 2,
       "next 0 wait introduction | playing  | queued  | fading "
       "treeloop1.wav@0,treeloop2.wav@0,treeloop3.wav@0"},
      {"introduction", 3, "next 2 wait scene1 | playing " + kIntro + "@1 | queued  | fading "},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.trigger);
    music.TriggerTransition(step.trigger);
    for (int i = 0; i < step.updates; ++i)
      music.Update();
    // Only the group just replaced is listed as fading, since the 1000 frames that end each row
    // outlast the 459 that a fade from full volume takes.
    EXPECT_EQ(State(music), step.state);
    music.Update();  // resting: one more frame changes nothing but volumes
    EXPECT_EQ(State(music), step.state);
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (step.trigger == std::string("scene2")) {
      // Every hand-over stops every effect, the loop set included.
      ASSERT_NE(music.GetSoundEffect<LoopSet>("opponents"), nullptr);
      EXPECT_EQ(music.GetSoundEffect<LoopSet>("opponents")->GetVolumeTarget(), 0);
    }
    // Long enough for every group to reach full volume and every fade to end.
    for (int i = 0; i < 1000; ++i)
      music.Update();
  }
}

// Sequences a player can cause with restarts ("r"), steps back ("[") and
// fast skips; each row starts from a fresh schedule.
TEST_F(MusicTest, TriggersCountOnlyWhereTheyBelong) {
  struct Case {
    const char* what;
    const char* actions;
    std::string state;
  };
  const std::string at_scene3 =
      "next 7 wait scene3 | playing " + kLoops1 + " | queued  | fading " + kIntro + "@0";
  const std::string at_scene1 = "next 2 wait scene1 | playing " + kIntro + "@1 | queued  | fading ";
  // A trigger counts only for the next transition ahead, whether the schedule already waits there
  // or not; other names are dropped and not kept for later. If the trigger comes early, the
  // schedule passes without waiting and the groups change in that same update, not one update
  // later.
  const Case cases[] = {
      {"first start before any update", "t:introduction u3", at_scene1},
      {"the scene the schedule waits for", "u3 t:scene1 u6", at_scene3},
      {"story card restarted on its way", "u3 t:scene1 u2 t:scene1 u4", at_scene3},
      {"story card restarted after", "u3 t:scene1 u6 t:scene1 u1", at_scene3},
      {"two triggers in one frame", "u3 t:scene1 t:scene1 u6", at_scene3},
      {"step back to the opening", "u3 t:scene1 u6 t:introduction u1", at_scene3},
      {"a name further ahead", "u3 t:scene3 u4", at_scene1},
      {"a name never queued", "u3 t:nowhere u4", at_scene1},
      {"next transition triggered early: passed, groups still change", "u1 t:scene1 u1",
       "next 2 wait  | playing " + kIntro + "@1 | queued  | fading "},
      {"then waits at the one after", "u1 t:scene1 u7", at_scene3},
      {"trigger before the hand-over ran: old group cut off", "t:introduction u2 t:scene1 u1",
       "next 3 wait  | playing " + kIntro + "@1 | queued scene1loop1.wav@0.8 | fading "},
      {"chapter card restarted", "u3 t:scene1 u6 t:scene3 u3 t:scene3 u5",
       "next 9 wait scene2 | playing  | queued  | fading " + kIntro +
           "@0,scene1loop1.wav@0,scene1loop2.wav@0,scene1loop3.wav@0"},
  };
  for (const Case& c : cases) {
    // Each row has its own Music, filled from the one soundtrack, so no row sees the songs or the
    // position of another.
    Music fresh;
    soundtrack.Queue(fresh);
    Perform(fresh, c.actions);
    EXPECT_EQ(State(fresh), c.state) << c.what << ": " << c.actions;
  }
}

TEST_F(MusicTest, FadedSongsAreDumpedOnceAllAreSilent) {
  // The 3000 updates bring the intro to full volume, so the length of its fade is known. The five
  // after the trigger stop one short of the hand-over and already log the starts of the new loops,
  // which keeps those lines out of the capture below.
  Perform(music, "t:introduction u3 u3000 t:scene1 u5");
  testing::internal::CaptureStdout();
  music.Update();  // the hand-over: the intro fades from full volume
  ASSERT_EQ(Songs(MusicTestPeer::Fading(music)), kIntro + "@0");
  // Starts at 1 because the hand-over update above is already the first step of the fade. The
  // total of 459 is the number of steps after which 0.99 to that power drops below 0.01.
  int updates = 1;
  while (!MusicTestPeer::Fading(music).empty() && updates < 1000) {
    music.Update();
    ++updates;
  }
  EXPECT_EQ(updates, 459);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "dumping garbage audio\n");
}

TEST_F(MusicTest, EffectsAreFoundByNameAndType) {
  Perform(music, "t:introduction u3 t:scene1 u6 t:scene3 u3 t:scene2 u4 t:scene4 u10");
  ASSERT_NE(music.GetSoundEffect<OfSound>("tree4"), nullptr);
  // The registered names and the files cross over here: "tree4" plays tree5.wav and "tree5" plays
  // tree4.wav. A lookup goes by the registered name, so the log line expected further down names
  // tree5.wav.
  EXPECT_EQ(OfSoundTestPeer::FileName(*music.GetSoundEffect<OfSound>("tree4")), "tree5.wav");
  EXPECT_EQ(OfSoundTestPeer::FileName(*music.GetSoundEffect<OfSound>("tree5")), "tree4.wav");
  EXPECT_EQ(OfSoundTestPeer::FileName(*music.GetSoundEffect<OfSound>("title_sound")),
            "title fade sound.wav");
  EXPECT_EQ(music.GetSoundEffect<OfSound>("opponents"), nullptr);  // a LoopSet, not an OfSound
  EXPECT_EQ(music.GetSoundEffect<LoopSet>("title_sound"), nullptr);
  // Sound is the base type, so the null here comes from the name alone and not from a type that
  // does not fit.
  EXPECT_EQ(music.GetSoundEffect<Sound>("tree6"), nullptr);

  testing::internal::CaptureStdout();
  music.PlaySoundEffect("tree4");
  music.PlaySoundEffect("tree6");  // nothing registered: nothing plays
  music.Update();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Playing tree5.wav\n");
  EXPECT_TRUE(music.GetSoundEffect<OfSound>("tree4")->IsPlaying());
}

TEST_F(MusicTest, SongsStartInScheduleOrder) {
  // The capture spans the whole run, so a song that was started twice would show up as a second
  // line. Raising the intro from 0.8 to 1 logs nothing.
  testing::internal::CaptureStdout();
  Perform(music, "t:introduction u3 t:scene1 u6 t:scene3 u3 t:scene2 u4 t:scene4 u10 t:scene5 u2");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Playing intro_loop.wav\n"
            "Playing scene1loop1.wav\nPlaying scene1loop2.wav\nPlaying scene1loop3.wav\n"
            "Playing scene02_lows.wav\nPlaying scene02_highs.wav\n"
            "Playing treeloop1.wav\nPlaying treeloop2.wav\nPlaying treeloop3.wav\n");
}

// A start at any slot finds the schedule where playing up to it would have
// left it, and the slot's own trigger then changes nothing.
TEST_F(MusicTest, PreparedForEverySlot) {
  const std::string at_scene3 = "next 7 wait scene3 | playing " + kLoops1 + " | queued ";
  const std::string at_scene2 = "next 9 wait scene2 | playing  | queued ";
  struct Case {
    unsigned slot;
    const char* own_trigger;
    std::string position;
  };
  // Slots 1 and 2 share one position, and so do 3 and 4, because the schedule waits for the same
  // transition in both.
  const Case cases[] = {
      {0, "introduction", "next 2 wait scene1 | playing " + kIntro + "@1 | queued "},
      {1, "scene1", at_scene3},
      {2, "", at_scene3},
      {3, "scene3", at_scene2},
      {4, "", at_scene2},
      {5, "scene2",
       "next 12 wait scene4 | playing scene02_lows.wav@1,scene02_highs.wav@1 | queued "},
      {7, "scene4",
       "next 21 wait scene5 | playing treeloop1.wav@1,treeloop2.wav@1,treeloop3.wav@1 | queued "},
      {9, "scene5", "next 0 wait introduction | playing  | queued "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    Music fresh;
    soundtrack.Queue(fresh);
    soundtrack.PrepareForSlot(fresh, c.slot);
    // No Update has run yet: PrepareForSlot itself must have carried out the events and the
    // hand-over.
    EXPECT_EQ(Position(fresh), c.position);
    // The schedule already waits for a later name, so the slot's own trigger must neither move it
    // on nor change the groups.
    fresh.TriggerTransition(c.own_trigger);
    fresh.Update();
    EXPECT_EQ(Position(fresh), c.position);
  }
}

}  // namespace
