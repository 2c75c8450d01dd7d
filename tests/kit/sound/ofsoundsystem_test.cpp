/*
 * Plays sounds through the loopback recorder and compares the recorded samples with computed
 * levels, then checks how the system behaves without a device, when recording fails and across
 * shutdowns. In the recording tests the recorder starts before any load, each update appends 735
 * frames, and finish() shuts sound down so that the file can be read. Tests with several cases
 * play them one after another into one recording and find each again by its update count. The
 * updates in the playing loop and the offsets in the checking loop must therefore change together.
 */
#include "kit/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "soundfixtures.h"

using namespace soundtest;

namespace {

void advance(int updates) {
  for (int i = 0; i < updates; ++i)
    ofSoundUpdate();
}

// Records what a test plays; the recording is read back after ofSoundShutdown closed it.
class RecordingTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ofSoundRecordTo(file("mix.wav"));
  }
  // The shutdown also unloads the players, so a test must finish its playing and its state checks
  // first.
  Recording finish() {
    ofSoundShutdown();
    return readRecording(file("mix.wav"));
  }
};

class StreamOrWhole : public RecordingTest, public testing::WithParamInterface<bool> {};

std::string streamName(const testing::TestParamInfo<bool>& info) {
  return info.param ? "Stream" : "Whole";
}

// The five updates before the load are recorded as silence, which puts the tone at frame 3675. Its
// first sample is a sine's zero, so the check for sound looks one frame later. The expected rms is
// 0.5 / sqrt(2) * cos(pi / 4) = 0.25, above the limit of 0.2.
TEST_F(RecordingTest, OneBlockPerUpdateFromTheRecordCall) {
  writeTone(file("tone.wav"), kRate / 4, 441.0, 0.5);
  advance(5);
  ofSoundPlayer player;
  ASSERT_TRUE(player.loadSound(file("tone.wav")));
  player.setLoop(true);
  player.play();
  advance(25);
  const Recording recording = finish();
  ASSERT_EQ(recording.channels, 2);
  EXPECT_EQ(recording.rate, kRate);
  ASSERT_EQ(recording.frames, 30 * kFramesPerUpdate);
  EXPECT_EQ(recording.peak(0, 5 * kFramesPerUpdate), 0.0) << "silence before the play";
  EXPECT_NE(recording.at(5 * kFramesPerUpdate + 1, 0), 0.0f) << "the sound starts on its frame";
  EXPECT_GT(recording.rms(0, 5 * kFramesPerUpdate, 25 * kFramesPerUpdate), 0.2);
}

// A sine of amplitude 0.5 at pan p: mono files follow the constant-power law, stereo files
// (right at half the left) a balance.
TEST_P(StreamOrWhole, PanMovesEnergyBetweenChannels) {
  writeTone(file("mono.wav"), kRate / 4, 441.0, 0.5, 1);
  writeTone(file("stereo.wav"), kRate / 4, 441.0, 0.5, 2);
  struct Case {
    const char* name;
    float pan;
    double left;  // gain on the left channel of the file (mono: its one channel)
    double right;
  };
  const double kQuarter = M_PI / 4.0;
  // A mono pan p gives the cosine and sine of (p + 1) * pi / 4: at -0.5 the angle is pi / 8, for
  // gains of 0.92 and 0.38. A stereo pan only turns down the far side: at 0.5 the left falls to
  // 0.71 while the right keeps the file's own half.
  const Case cases[] = {{"mono.wav", -1.0f, 1.0, 0.0},
                        {"mono.wav", -0.5f, std::cos(kQuarter / 2), std::sin(kQuarter / 2)},
                        {"mono.wav", 0.0f, std::cos(kQuarter), std::sin(kQuarter)},
                        {"mono.wav", 1.0f, 0.0, 1.0},
                        {"stereo.wav", 0.0f, 1.0, 0.5},
                        {"stereo.wav", 0.5f, std::cos(kQuarter), 0.5},
                        {"stereo.wav", -1.0f, 1.0, 0.0}};
  const size_t count = sizeof(cases) / sizeof(cases[0]);
  std::vector<ofSoundPlayer> players(count);
  for (size_t i = 0; i < count; ++i) {
    ASSERT_TRUE(players[i].loadSound(file(cases[i].name), GetParam()));
    players[i].setLoop(true);
    players[i].setPan(cases[i].pan);
    players[i].play();
    advance(6);
    // The stop keeps the cases apart: the looping tone would otherwise be mixed into the next one.
    players[i].stop();
  }
  const Recording recording = finish();
  const double sineRms = 0.5 / std::sqrt(2.0);
  for (size_t i = 0; i < count; ++i) {
    // Case i starts at frame i * 4410. Its 4410 frames are 44.1 periods of the tone, so the odd
    // tenth of a period hardly moves the rms.
    const long long first = static_cast<long long>(i) * 6 * kFramesPerUpdate;
    const long long frames = 6 * kFramesPerUpdate;
    EXPECT_NEAR(recording.rms(0, first, frames), cases[i].left * sineRms, 0.005)
        << cases[i].name << " pan " << cases[i].pan;
    EXPECT_NEAR(recording.rms(1, first, frames), cases[i].right * sineRms, 0.005)
        << cases[i].name << " pan " << cases[i].pan;
  }
}

// 441 Hz repeats every 100 frames, so a 10000-frame file looped is one unbroken sine; its
// seam falls inside a stream's chunk. Any gap or jump shows as a sample off the sine.
TEST_P(StreamOrWhole, LoopHasNoSeam) {
  writeTone(file("loop.wav"), 10000, 441.0, 0.5);
  ofSoundPlayer player;
  ASSERT_TRUE(player.loadSound(file("loop.wav"), GetParam()));
  player.setLoop(true);
  player.play();
  advance(60);  // four seams and a bit
  const Recording recording = finish();
  ASSERT_EQ(recording.frames, 60 * kFramesPerUpdate);
  const double gain = std::cos(M_PI / 4.0);
  long long worst = -1;
  double worstError = 0.0;
  // The expected sample repeats the file's rounding to 16 bits, then the centre-pan gain. Four
  // 16-bit steps are allowed as error; a single frame lost or repeated at a seam would be off by
  // up to about 700.
  for (long long i = 0; i < recording.frames; ++i) {
    const double expected =
        gain * std::lround(0.5 * 32767.0 * std::sin(2.0 * M_PI * 441.0 * i / kRate)) / 32768.0;
    const double error = std::fabs(recording.at(i, 0) - expected);
    if (error > worstError) {
      worstError = error;
      worst = i;
    }
  }
  EXPECT_LT(worstError, 4.0 / 32768.0) << "at frame " << worst;
}

// Twenty plays in one frame: all voices start in step, so the mix's peak counts them.
TEST_P(StreamOrWhole, MultiPlayVoicesAreBounded) {
  writeClick(file("click.wav"), 0.5);
  struct Case {
    bool multiPlay;
    double voices;
  };
  const Case cases[] = {{false, 1.0}, {true, 8.0}};
  for (const Case& c : cases) {
    ofSoundPlayer click;
    ASSERT_TRUE(click.loadSound(file("click.wav"), GetParam()));
    // Twenty clicks at once would peak near 20 * 0.5 * 0.1 * 0.71 = 0.71, still below full scale,
    // so clipping cannot hide extra voices.
    click.setVolume(0.1f);
    click.setMultiPlay(c.multiPlay);
    click.play();
    advance(4);  // the click is 50 ms: three frames
    for (int i = 0; i < 20; ++i)
      click.play();
    advance(4);
  }
  const Recording recording = finish();
  // Each case fills 8 updates, the lone click in the first four and the burst in the next four.
  // Dividing one peak by the other cancels volume and pan and leaves the number of voices.
  for (size_t i = 0; i < 2; ++i) {
    const long long first = static_cast<long long>(i) * 8 * kFramesPerUpdate;
    const double single = recording.peak(first, 4 * kFramesPerUpdate);
    const double burst = recording.peak(first + 4 * kFramesPerUpdate, 4 * kFramesPerUpdate);
    ASSERT_GT(single, 0.01);
    EXPECT_NEAR(burst / single, cases[i].voices, 0.05) << "multi-play " << cases[i].multiPlay;
  }
}

TEST_P(StreamOrWhole, FloatFilesPlayAtTheirLevelAndClipBeyondFullScale) {
  struct Case {
    const char* name;
    bool floating;
    double amplitude;
  };
  const Case cases[] = {{"16-bit at half scale", false, 0.5},
                        {"float at half scale", true, 0.5},
                        {"float at one and a half times full scale", true, 1.5}};
  const size_t count = sizeof(cases) / sizeof(cases[0]);
  std::vector<ofSoundPlayer> players(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string name = file("tone" + std::to_string(i) + ".wav");
    if (cases[i].floating) {
      writeFloatTone(name, kRate / 4, 441.0, cases[i].amplitude);
    } else {
      writeTone(name, kRate / 4, 441.0, cases[i].amplitude);
    }
    ASSERT_TRUE(players[i].loadSound(name, GetParam()));
    players[i].play();
    advance(10);
    players[i].stop();
  }
  const Recording recording = finish();
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(cases[i].name);
    // The sine as it should sound, clipped to full scale, on each side of the centre pan.
    double sum = 0;
    for (int k = 0; k < 1000; ++k) {
      const double value =
          std::clamp(cases[i].amplitude * std::sin(2.0 * M_PI * k / 1000.0), -1.0, 1.0);
      sum += value * value;
    }
    // The clip comes before the pan gain. At amplitude 1.5 this gives about 0.59, against 0.75 for
    // an unclipped sine, a gap well beyond the 0.02 allowed.
    const double expected = std::sqrt(sum / 1000.0) * std::cos(M_PI / 4.0);
    // Two updates are skipped at each end of a case's ten, so its start and stop stay out of the
    // measurement.
    const long long first = static_cast<long long>(10 * i + 2) * kFramesPerUpdate;
    EXPECT_NEAR(recording.rms(0, first, 6 * kFramesPerUpdate), expected, 0.02);
  }
}

INSTANTIATE_TEST_SUITE_P(Players, StreamOrWhole, testing::Bool(), streamName);

TEST_F(RecordingTest, MuteSilencesTheOutputOnly) {
  writeTone(file("tone.wav"), kRate / 4, 441.0, 0.5);
  ofSoundPlayer player;
  ASSERT_TRUE(player.loadSound(file("tone.wav")));
  player.setLoop(true);
  // Muted time still passes: the player runs on and the recorder writes ten blocks of exact zeros.
  // After unmuting, the centred tone peaks at 0.5 * 0.71 = 0.35, over the 0.3 asked for.
  ofSoundSetMute(true);
  player.play();
  advance(10);
  EXPECT_TRUE(player.getIsPlaying());
  ofSoundSetMute(false);
  advance(10);
  const Recording recording = finish();
  EXPECT_EQ(recording.peak(0, 10 * kFramesPerUpdate), 0.0);
  EXPECT_GT(recording.peak(10 * kFramesPerUpdate, 10 * kFramesPerUpdate), 0.3);
}

using SoundSystemTest = SoundTest;

TEST_F(SoundSystemTest, NoDeviceIsOneLineAndPlayersKeepTheirState) {
  writeTone(file("tone.wav"), kRate / 4, 441.0, 0.5);
  ofSoundSetDeviceName("no such device");
  ofSoundPlayer whole;
  ofSoundPlayer stream;
  // Both loads share one capture, so a report for each player would show as two lines. After 30
  // updates the 15-update one-shot has ended and the looping stream has not.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(whole.loadSound(file("tone.wav")));
  ASSERT_TRUE(stream.loadSound(file("tone.wav"), true));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
  whole.play();
  stream.setLoop(true);
  stream.play();
  advance(30);
  EXPECT_FALSE(whole.getIsPlaying());
  EXPECT_TRUE(stream.getIsPlaying());
}

TEST_F(SoundSystemTest, RecordingProblemsAreOneLineAndSoundGoesOn) {
  writeTone(file("tone.wav"), kRate / 4, 441.0, 0.5);
  struct Case {
    const char* what;
    bool loadFirst;
    std::string path;
  };
  const Case cases[] = {{"too late", true, file("late.wav")},
                        {"unwritable", false, file("no/such/folder/mix.wav")}};
  for (const Case& c : cases) {
    ofSoundPlayer player;
    // Loading opens the sound output, which makes the record call that follows too late.
    if (c.loadFirst) {
      ASSERT_TRUE(player.loadSound(file("tone.wav")));
    }
    testing::internal::CaptureStderr();
    ofSoundRecordTo(c.path);
    const std::string said = testing::internal::GetCapturedStderr();
    // Falling back to playing, a machine with no device adds its own line about that.
    const long deviceLines = said.find("no audio device") != std::string::npos ? 1 : 0;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n') - deviceLines, 1)
        << c.what << ": " << said;
    // Position 0 means that this message comes before the line about a missing device, if there is
    // one.
    EXPECT_EQ(said.find("veltrane: app: cannot record sound to \"" + c.path + "\""), 0u) << said;
    ASSERT_TRUE(player.loadSound(file("tone.wav")));
    player.play();
    EXPECT_TRUE(player.getIsPlaying()) << c.what;
    // Without this the next case would find sound already open and fail for being too late.
    // Checking after it also covers a file written only on closing.
    ofSoundShutdown();
    EXPECT_FALSE(std::filesystem::exists(c.path)) << c.what;
  }
}

TEST_F(SoundSystemTest, ShutdownUnloadsPlayersThatMayDieInAnyOrder) {
  ofSoundShutdown();  // nothing opened yet
  writeTone(file("tone.wav"), kRate / 4, 441.0, 0.5);
  std::vector<std::unique_ptr<ofSoundPlayer>> players;
  for (bool stream : {false, true, false, true}) {
    players.push_back(std::make_unique<ofSoundPlayer>());
    ASSERT_TRUE(players.back()->loadSound(file("tone.wav"), stream));
    players.back()->setLoop(true);
    players.back()->setMultiPlay(true);
    players.back()->play();
    players.back()->play();
  }
  // One stream and one whole player die before the shutdown and one of each after it, with two
  // plays started on each. Neither kind may depend on the sound system outliving it.
  players[1].reset();
  players[2].reset();
  ofSoundShutdown();
  ofSoundShutdown();
  for (const auto& player : {players[0].get(), players[3].get()}) {
    EXPECT_FALSE(player->isLoaded());
    EXPECT_FALSE(player->getIsPlaying());
    player->play();
    EXPECT_FALSE(player->getIsPlaying());
  }
  players[3].reset();
  players[0].reset();

  ofSoundPlayer again;
  ASSERT_TRUE(again.loadSound(file("tone.wav"), true)) << "sound opens again after a shutdown";
  again.play();
  EXPECT_TRUE(again.getIsPlaying());
}

}  // namespace
