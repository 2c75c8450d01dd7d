// The keys the application answers in every scene: Esc pauses and asks
// whether to quit, M mutes, "-" and "=" step the volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenetable.h"
#include "autoplay/autoplay.h"
#include "game/app/veltranetestpeer.h"
#include "game/sound/musictestpeer.h"
#include "game/sound/ofsoundtestpeer.h"
#include "scene/rallystate.h"
#include "sound/music.h"
#include "sound/ofsound.h"
#include "support/gamedriver.h"
#include "support/probescene.h"
#include "support/stateguard.h"

namespace {

// Steps: "+k" presses and "-k" releases a key (E stands for Esc, any other
// letter for itself), "|" runs one frame.
void Play(GameDriver& game, const std::string& steps) {
  std::istringstream in(steps);
  for (std::string step; in >> step;) {
    if (step == "|") {
      game.Frames(1);
      continue;
    }
    const int key = step[1] == 'E' ? OF_KEY_ESC : step[1];
    GameDriver::Key(key, step[0] == '+');
  }
}

int Brightness(const ofColor& color) {
  return std::max({color.r, color.g, color.b});
}

void ReleaseAll() {
  for (int key : {OF_KEY_ESC, OF_KEY_RETURN, int('m'), int('x'), int('-'), int('=')})
    GameDriver::Key(key, false);
}

// The application over probe scenes, which count their updates.
class ProbeGame {
 public:
  explicit ProbeGame(unsigned slot = 0, bool mute = false) : game(Config(slot, mute), Probes()) {}

  GameDriver& Driver() { return game; }
  Veltrane& App() { return game.App(); }
  int Updates() const {
    int count = 0;
    for (const std::string& entry : log)
      count += entry.rfind("update ", 0) == 0;
    return count;
  }
  float MusicVolume() {
    const auto& playing = MusicTestPeer::Playing(App().GetMusic());
    const auto* song = playing.empty() ? nullptr : dynamic_cast<const OfSound*>(playing[0].get());
    return song == nullptr ? -1 : OfSoundTestPeer::Volume(*song);
  }
  ProbeScene& Current() {
    return const_cast<ProbeScene&>(dynamic_cast<const ProbeScene&>(*App().GetScene()));
  }

 private:
  static Veltrane::Config Config(unsigned slot, bool mute) {
    Veltrane::Config config;
    config.first_slot = slot;
    config.mute = mute;
    return config;
  }
  std::vector<SceneFactory> Probes() {
    std::vector<SceneFactory> factories;
    for (unsigned slot = 0; slot < kSlotCount; ++slot) {
      factories.push_back([this, slot](SceneHost& app, ofVec3f position) {
        return std::make_unique<ProbeScene>(app, position, slot, log);
      });
    }
    return factories;
  }

  std::vector<std::string> log;
  GameDriver game;
};

TEST(Pause, FreezesSceneAndMusicUntilTheSecondEscComesUp) {
  struct Case {
    const char* steps;
    bool paused;
    int updates;
  };
  const Case cases[] = {
      {"+E | | |", true, 0},         {"+E -E | |", true, 0},
      {"+E -E +E | |", true, 0},  // still held: the scene would see it as new
      {"+E -E +E -E | |", false, 2}, {"+E | -E | +E | -E |", false, 1},
      {"| +E -E |", true, 1},        {"+x | -x |", false, 2},
  };
  for (const Case& c : cases) {
    ProbeGame game;
    // The first song is fading in, so a running schedule shows in its volume.
    game.Driver().Frames(10);
    const int updates = game.Updates();
    const float volume = game.MusicVolume();
    ASSERT_GT(volume, 0) << c.steps;
    Play(game.Driver(), c.steps);
    EXPECT_EQ(game.App().IsPaused(), c.paused) << c.steps;
    EXPECT_EQ(game.Updates() - updates, c.updates) << c.steps;
    EXPECT_EQ(game.MusicVolume() != volume, c.updates > 0) << c.steps;
    ReleaseAll();
  }
}

TEST(Pause, PageTurnWaitsForThePlayer) {
  ProbeGame game;
  game.Current().finish = true;
  game.Driver().Frames(1);
  ASSERT_TRUE(game.App().IsTurningPage());
  Play(game.Driver(), "+E -E");
  game.Driver().Frames(300);
  EXPECT_TRUE(game.App().IsTurningPage());
  Play(game.Driver(), "+E -E");
  game.Driver().Frames(156);
  EXPECT_FALSE(game.App().IsTurningPage());
}

// The opening scene moves on at any key it has not seen held before, so it
// shows whether a scene takes the pause keys for its own.
TEST(Pause, ScenesNeverTakeThePauseKeysForTheirOwn) {
  struct Case {
    const char* steps;
    unsigned slot;
  };
  const Case cases[] = {
      {"+E | -E | +E | -E | |", 0},
      {"+E -E +E -E | |", 0},
      {"+E | -E | +x | +E | -x -E | |", 0},  // pressed and let go while paused
      {"+E | -E | +x | +E | -E | |", 1},     // still held when play goes on
      {"+x | -x |", 1},
      {"+m | -m | |", 0},
      {"+M | | -M | +E -E +E -E | |", 0},
      {"+m | +x | -m -x |", 1},
      {"+- | -- | += | -= | |", 0},
  };
  for (const Case& c : cases) {
    GameDriver game{Veltrane::Config()};
    game.Frames(2);
    Play(game, c.steps);
    EXPECT_EQ(game.App().GetSceneIndex(), c.slot) << c.steps;
    ReleaseAll();
  }
}

// The practice's machine waits 8 s of game time before its first ball; a
// pause is no part of that time, and the pause screen's typing draws no
// random numbers the game would have drawn.
struct Practice {
  ofPixels picture;
  std::size_t balls = 0;
};

Practice PracticeAfter(int played_frames, int pause_at, int paused_frames) {
  const StateGuard kept;
  ofSeedRandom(1);
  Veltrane::Config config;
  config.first_slot = 6;
  config.mute = true;
  GameDriver game(config);
  game.Frames(pause_at);
  if (paused_frames > 0) {
    const float before = ofGetElapsedTimef();
    Play(game, "+E -E");
    game.Frames(paused_frames);
    Play(game, "+E -E");
    EXPECT_EQ(ofGetElapsedTimef(), before);
  }
  game.Frames(played_frames - pause_at - 1);
  Practice practice;
  practice.picture = game.FramePixels();
  practice.balls = game.App().GetScene()->GetRallyState()->Balls().size();
  return practice;
}

TEST(Pause, ALongPauseChangesNothingInPlay) {
  // The machine has fired for a second by frame 540, 7 s in.
  const Practice played_through = PracticeAfter(540, 420, 0);
  const Practice paused = PracticeAfter(540, 420, 600);
  EXPECT_GT(played_through.balls, 0u);
  EXPECT_EQ(paused.balls, played_through.balls);
  int differing = 0;
  for (int y = 0; y < int(paused.picture.getHeight()); ++y) {
    for (int x = 0; x < int(paused.picture.getWidth()); ++x) {
      differing += paused.picture.getColor(x, y) != played_through.picture.getColor(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
}

// The bot's opening strategy taps a key after 60 frames of the opening.
TEST(Pause, BotWaitsOutThePause) {
  GameDriver game{Veltrane::Config()};
  Autoplay bot(game.App(), true);
  game.Frames(10);
  Play(game, "+E -E");
  int frames_with_keys = 0;
  for (int i = 0; i < 300; ++i) {
    game.Frames(1);
    frames_with_keys += !ofGetEventQueue().empty();
  }
  EXPECT_EQ(frames_with_keys, 0);
  Play(game, "+E -E");
  game.Frames(40);
  EXPECT_EQ(game.App().GetSceneIndex(), 0u) << "the wait counts only frames in play";
  game.Frames(20);
  EXPECT_EQ(game.App().GetSceneIndex(), 1u);
}

TEST(Pause, EscShowsTheFrozenPictureDimmedAndTypesTheQuestion) {
  ProbeGame game(3);
  const ofColor grey(ProbeScene::Grey(3));
  const auto bright_in = [](const ofPixels& frame, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 90; x < 600; ++x)
        count += Brightness(frame.getColor(x, y)) > 200;
    }
    return count;
  };
  // Bands of the question's line and of the answers' line below it.
  const int question[] = {70, 110};
  const int answers[] = {120, 160};

  const ofPixels before = game.Driver().FramePixels();
  EXPECT_EQ(before.getColor(900, 600), grey);
  EXPECT_EQ(bright_in(before, question[0], answers[1]), 0);

  GameDriver::Key(OF_KEY_ESC, true);
  const ofPixels asking = game.Driver().FramePixels();
  EXPECT_EQ(bright_in(asking, answers[0], answers[1]), 0) << "typed at once";
  game.Driver().Frames(120);
  const ofPixels asked = game.Driver().FramePixels();
  const ofColor dimmed = asked.getColor(900, 600);
  EXPECT_LT(Brightness(dimmed), Brightness(grey) / 2);
  EXPECT_GT(Brightness(dimmed), 0) << "the picture is still there";
  EXPECT_GT(bright_in(asked, question[0], question[1]), 100);
  EXPECT_GT(bright_in(asked, answers[0], answers[1]), 100);

  Play(game.Driver(), "-E +E -E");
  const ofPixels after = game.Driver().FramePixels();
  EXPECT_EQ(after.getColor(900, 600), grey);
  EXPECT_EQ(bright_in(after, question[0], answers[1]), 0);
}

TEST(Pause, MuteKeyTogglesTheSoundEvenWhilePaused) {
  struct Case {
    bool start_muted;
    const char* steps;
    bool muted;
  };
  const Case cases[] = {
      {false, "+m -m |", true}, {false, "+m -m | +m -m |", false}, {true, "+m -m |", false},
      {false, "+M -M |", true}, {false, "+E -E +m -m |", true},    {false, "+x -x |", false},
  };
  for (const Case& c : cases) {
    ProbeGame game(0, c.start_muted);
    EXPECT_EQ(VeltraneTestPeer::IsMuted(game.App()), c.start_muted) << c.steps;
    Play(game.Driver(), c.steps);
    EXPECT_EQ(VeltraneTestPeer::IsMuted(game.App()), c.muted) << c.steps;
    ReleaseAll();
  }
}

TEST(Pause, VolumeKeysStepTheMasterVolumeAndShowTheLevelForASecond) {
  struct Case {
    const char* steps;
    float volume;
  };
  const Case cases[] = {
      {"+- -- |", 0.9f},       {"+- -- +- -- +- -- |", 0.7f},
      {"+= -= |", 1.0f},       {"+- -- +- -- ++ -+ |", 0.9f},
      {"+E -E +- -- |", 0.9f},
  };
  for (const Case& c : cases) {
    ProbeGame game;
    Play(game.Driver(), c.steps);
    EXPECT_FLOAT_EQ(ofGetVolume(), c.volume) << c.steps;
    ReleaseAll();
  }
  ProbeGame silent;
  for (int step = 0; step < 12; ++step)
    Play(silent.Driver(), "+- -- ");
  EXPECT_EQ(ofGetVolume(), 0.0f) << "no lower than silence";

  // The level is drawn in the top right corner over the scene, then goes.
  ProbeGame shown;
  auto corner = [&shown] {
    const ofPixels seen = shown.Driver().FramePixels();
    int white = 0;
    for (int y = 10; y < 40; ++y) {
      for (int x = seen.getWidth() - 140; x < seen.getWidth(); ++x)
        white += Brightness(seen.getColor(x, y)) > 240;
    }
    return white;
  };
  const int before = corner();
  Play(shown.Driver(), "+- -- |");
  EXPECT_GT(corner(), before + 20);
  shown.Driver().Frames(60);
  EXPECT_EQ(corner(), before);
  ofSetVolume(1.0f);
}

}  // namespace
