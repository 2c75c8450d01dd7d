/*
 * Holds one player API to the same results on three outputs, with files loaded whole and streamed.
 * The fixture writes two tones and picks the output before a test loads anything; the tests then
 * step time with advance() and read the player's state. Suites named by aliases of the one fixture
 * differ in the modes they run: checks that count updates leave out the real device, whose clock
 * is not the test's. Checks on messages capture stderr around the loads and count its lines.
 */
#include "kit/sound/sound.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "soundfixtures.h"

using namespace soundtest;

namespace {

// Where the sound goes: OpenAL's device (the null one under test), the loopback recorder
// (mixed exactly one frame per update), or nowhere (no device: state kept by frame count).
enum class Output { Device, Recording, Silent };

struct Mode {
  Output output;
  bool stream;
};

// The array is indexed by the enum's value, so its names must stay in the order of Output.
std::string describe(const Mode& mode) {
  const char* outputs[] = {"Device", "Recording", "Silent"};
  return std::string(outputs[static_cast<int>(mode.output)]) + (mode.stream ? "Stream" : "Whole");
}

void PrintTo(const Mode& mode, std::ostream* out) {
  *out << describe(mode);
}

std::string modeName(const testing::TestParamInfo<Mode>& info) {
  return describe(info.param);
}

class PlayerTest : public SoundTest, public testing::WithParamInterface<Mode> {
 protected:
  // The output is chosen here because loading a sound opens it, and a recording asked for after
  // that is refused.
  void SetUp() override {
    SoundTest::SetUp();
    writeTone(file("quarter.wav"), kRate / 4, 441.0, 0.5);  // 15 updates long
    writeTone(file("second.wav"), kRate, 441.0, 0.5);
    if (GetParam().output == Output::Recording)
      ofSoundRecordTo(file("mix.wav"));
    if (GetParam().output == Output::Silent)
      ofSoundSetDeviceName("no such device");
  }

  bool load(ofSoundPlayer& player, const std::string& name) {
    return player.loadSound(file(name), GetParam().stream);
  }

  // Frames of the game; on the device they also take their time, since it mixes in real time.
  void advance(int updates) {
    // One update stands for a sixtieth of a second: 735 frames at 44100 per second, or about 16667
    // microseconds of sleep.
    for (int i = 0; i < updates; ++i) {
      ofSoundUpdate();
      if (GetParam().output == Output::Device)
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
  }
};

const Mode kAllModes[] = {{Output::Device, false},    {Output::Device, true},
                          {Output::Recording, false}, {Output::Recording, true},
                          {Output::Silent, false},    {Output::Silent, true}};
const Mode kCountedModes[] = {{Output::Recording, false},
                              {Output::Recording, true},
                              {Output::Silent, false},
                              {Output::Silent, true}};

using PlayerStates = PlayerTest;

TEST_P(PlayerStates, PlayStopAndLoop) {
  ofSoundPlayer player;
  ASSERT_TRUE(load(player, "quarter.wav"));
  EXPECT_TRUE(player.isLoaded());
  EXPECT_FALSE(player.getIsPlaying());
  player.play();
  EXPECT_TRUE(player.getIsPlaying());
  player.stop();
  EXPECT_FALSE(player.getIsPlaying());

  player.setLoop(true);
  player.play();
  advance(45);  // three times its length
  EXPECT_TRUE(player.getIsPlaying());
  player.stop();
  EXPECT_FALSE(player.getIsPlaying());
  EXPECT_FLOAT_EQ(player.getPosition(), 0.0f);
}

TEST_P(PlayerStates, OneShotEndsByItself) {
  ofSoundPlayer player;
  ASSERT_TRUE(load(player, "quarter.wav"));
  player.play();
  // The bound turns a sound that never ends into a failure rather than a hang: 600 updates are ten
  // seconds on the device, for a quarter of a second of sound.
  for (int i = 0; i < 600 && player.getIsPlaying(); ++i)
    advance(1);
  EXPECT_FALSE(player.getIsPlaying());
  player.play();
  EXPECT_TRUE(player.getIsPlaying()) << "a finished sound plays again";
}

TEST_P(PlayerStates, VolumeIsKeptWithinRange) {
  ofSoundPlayer player;
  struct Case {
    float set;
    float kept;
  };
  // Values outside 0 to 1 are pinned to the nearer end, even before a file is loaded. The last
  // case leaves 1.0, the value still expected after the load.
  for (const Case& c : {Case{0.25f, 0.25f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}}) {
    player.setVolume(c.set);
    EXPECT_FLOAT_EQ(player.getVolume(), c.kept) << c.set;
  }
  ASSERT_TRUE(load(player, "quarter.wav"));
  EXPECT_FLOAT_EQ(player.getVolume(), 1.0f) << "loading keeps the settings";
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerStates, testing::ValuesIn(kAllModes), modeName);

// Where time is counted in updates, a sound lasts exactly its length.
using CountedPlayer = PlayerTest;

TEST_P(CountedPlayer, OneShotLastsItsLengthAtItsSpeed) {
  struct Case {
    float speed;
    int updates;  // 11025 frames at 735 per update, divided by the speed
  };
  // At double speed 11025 frames take 7.5 updates, so the sound still plays after 7 and is done
  // after 8. Each case checks both sides of that boundary, on a fresh player so that no speed or
  // position carries over.
  for (const Case& c : {Case{1.0f, 15}, Case{2.0f, 8}, Case{0.5f, 30}}) {
    ofSoundPlayer player;
    ASSERT_TRUE(load(player, "quarter.wav"));
    player.setSpeed(c.speed);
    player.play();
    advance(c.updates - 1);
    EXPECT_TRUE(player.getIsPlaying()) << "speed " << c.speed;
    advance(1);
    EXPECT_FALSE(player.getIsPlaying()) << "speed " << c.speed;
  }
}

TEST_P(CountedPlayer, PositionFollowsPlayAndSetPosition) {
  ofSoundPlayer player;
  ASSERT_TRUE(load(player, "second.wav"));
  player.setLoop(true);
  player.play();
  // Six updates are 4410 frames, a tenth of this one-second file, so position is a fraction of the
  // length. From 0.95 the same step reaches 1.05, which wraps to 0.05.
  advance(6);
  EXPECT_NEAR(player.getPosition(), 0.1f, 1e-4);
  player.setPosition(0.5f);
  EXPECT_NEAR(player.getPosition(), 0.5f, 1e-4);
  advance(6);
  EXPECT_NEAR(player.getPosition(), 0.6f, 1e-4);
  player.setPosition(0.95f);
  advance(6);
  EXPECT_NEAR(player.getPosition(), 0.05f, 1e-4) << "a loop goes round";
  EXPECT_TRUE(player.getIsPlaying());
}

TEST_P(CountedPlayer, PauseHoldsTheSound) {
  ofSoundPlayer player;
  ASSERT_TRUE(load(player, "quarter.wav"));
  player.play();
  advance(5);
  // A paused player still counts as playing, but its position stands still. The 60 paused updates
  // are four times the file's length, yet the sound then needs just the 10 updates left of its 15.
  player.setPaused(true);
  const float held = player.getPosition();
  advance(60);
  EXPECT_TRUE(player.getIsPlaying());
  EXPECT_FLOAT_EQ(player.getPosition(), held);
  player.setPaused(false);
  advance(9);
  EXPECT_TRUE(player.getIsPlaying());
  advance(1);
  EXPECT_FALSE(player.getIsPlaying()) << "15 updates of sound in all";
}

INSTANTIATE_TEST_SUITE_P(Modes, CountedPlayer, testing::ValuesIn(kCountedModes), modeName);

// Files that cannot be played: one line on stderr naming the file, and a player that stays
// unloaded and silent.
using BadFiles = PlayerTest;

TEST_P(BadFiles, SayWhichAndStayUnloaded) {
  struct Case {
    const char* name;
    const char* bytes;  // null: no such file
    size_t size;
  };
  // These strings hold zero bytes, so the size travels beside the pointer; sizeof less one drops
  // the terminator alone.
  const char kGarbage[] = "\x13\x37\xca\xfe garbage that is no sound at all \x00\xff\x10";
  const char kTruncated[] = "RIFF\x24\x08\x00\x00WAVEfm";
  const Case cases[] = {{"missing.wav", nullptr, 0},
                        {"empty.wav", "", 0},
                        {"truncated.wav", kTruncated, sizeof(kTruncated) - 1},
                        {"garbage.wav", kGarbage, sizeof(kGarbage) - 1}};
  ofSoundPlayer opener;
  ASSERT_TRUE(load(opener, "quarter.wav"));  // any device message is out of the way
  for (const Case& c : cases) {
    if (c.bytes)
      writeBytes(file(c.name), std::string(c.bytes, c.size));
    ofSoundPlayer player;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load(player, c.name));
    // Playing inside the capture shows that it adds no message of its own: the one line counted
    // below is the load's.
    player.play();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(player.isLoaded()) << c.name;
    EXPECT_FALSE(player.getIsPlaying()) << c.name;
    EXPECT_NE(said.find(c.name), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

TEST_P(BadFiles, ReloadingAGoodFileAfterABadOneWorks) {
  ofSoundPlayer player;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(load(player, "missing.wav"));
  // The text is dropped, but the call is needed to end the capture and give stderr back.
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(load(player, "quarter.wav"));
  player.play();
  EXPECT_TRUE(player.getIsPlaying());
}

const Mode kDeviceModes[] = {{Output::Device, false}, {Output::Device, true}};
INSTANTIATE_TEST_SUITE_P(Modes, BadFiles, testing::ValuesIn(kDeviceModes), modeName);

// A WAV whose data chunk promises more than the file holds plays what is there and says so
// once, however often it is loaded; a file holding more than its chunks promise (padding, a
// chunk after the sound) is whole and says nothing.
using CutShortFiles = PlayerTest;

TEST_P(CutShortFiles, SayOnceAndPlayWhatIsThere) {
  const std::string whole = readBytes(file("quarter.wav"));
  std::string trailing = whole + std::string("LIST\x04\0\0\0INFO", 12);
  // A RIFF header keeps the file size less its first 8 bytes, low byte first at offset 4. It is
  // rewritten to cover the 12 bytes added, so that the extra chunk belongs to the file and is not
  // mere padding.
  const uint32_t riff = static_cast<uint32_t>(trailing.size() - 8);
  for (int i = 0; i < 4; ++i)
    trailing[4 + i] = static_cast<char>(riff >> (8 * i));
  struct Case {
    const char* name;
    std::string bytes;
    int updates;  // of 735 frames
    bool told;
  };
  // Half the file less its header leaves 5501 frames, or about 7.5 updates, so the cut sound ends
  // on the eighth.
  const Case cases[] = {{"cut.wav", whole.substr(0, whole.size() / 2), 8, true},  // 5501 frames
                        {"padded.wav", whole + std::string(1000, '\0'), 15, false},
                        {"trailing.wav", trailing, 15, false}};
  ofSoundPlayer opener;
  ASSERT_TRUE(load(opener, "second.wav"));  // any device message is out of the way
  for (const Case& c : cases) {
    writeBytes(file(c.name), c.bytes);
    // Two players load the same path within one capture, so a repeated warning would show as a
    // second line. The second is the one played, to show that the quiet load also gives the
    // shortened sound.
    ofSoundPlayer first, second;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(load(first, c.name));
    EXPECT_TRUE(load(second, c.name));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.told ? 1 : 0) << c.name << ": " << said;
    if (c.told) {
      EXPECT_NE(said.find(file(c.name)), std::string::npos) << said;
    }
    second.play();
    advance(c.updates - 1);
    EXPECT_TRUE(second.getIsPlaying()) << c.name;
    advance(1);
    EXPECT_FALSE(second.getIsPlaying()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CutShortFiles, testing::ValuesIn(kCountedModes), modeName);

using PlayerCopies = PlayerTest;

TEST_P(PlayerCopies, CopiesAndMovesKeepTheirOwnVoices) {
  ofSoundPlayer original;
  ASSERT_TRUE(load(original, "second.wav"));
  original.setVolume(0.5f);
  original.setLoop(true);
  original.play();

  // Copied while the original plays: each copy takes the file and settings but starts silent.
  // Stopping the original afterwards must not reach a copy's voice.
  std::vector<ofSoundPlayer> copies(3, original);
  for (const ofSoundPlayer& copy : copies) {
    EXPECT_TRUE(copy.isLoaded());
    EXPECT_FALSE(copy.getIsPlaying());
    EXPECT_FLOAT_EQ(copy.getVolume(), 0.5f);
  }
  copies[1].play();
  original.stop();
  EXPECT_TRUE(copies[1].getIsPlaying());

  original.play();
  // A move, unlike a copy, carries the playing voice along and leaves the source unloaded.
  ofSoundPlayer moved(std::move(original));
  EXPECT_TRUE(moved.getIsPlaying());
  EXPECT_FALSE(original.isLoaded());  // NOLINT: the moved-from player is left empty
  copies.push_back(std::move(moved));
  EXPECT_TRUE(copies.back().getIsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerCopies, testing::ValuesIn(kAllModes), modeName);

}  // namespace
