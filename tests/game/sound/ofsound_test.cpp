/*
 * Checks how an OfSound moves its volume towards its target, one Update at a time, and when it
 * counts as playing. Play logs a start only if the sound is inaudible, and otherwise just moves
 * the target; Stop lets it fade. Both the speed and the audible threshold come from the global
 * sound_volume_rate.
 */
#include "sound/ofsound.h"

#include <gtest/gtest.h>

#include "game/sound/ofsoundtestpeer.h"
#include "game/sound/soundfolder.h"
#include "parameters/constants.h"

namespace {

class OfSoundTest : public ::testing::Test {
 protected:
  // The rate is a global that the table below overwrites; the other tests count on 0.01.
  void TearDown() override { sound_volume_rate = 0.01f; }
  SoundFolder folder{{"song.wav"}};
};

TEST_F(OfSoundTest, PlayStartsAnInaudibleSoundOnceAndLogsIt) {
  OfSound sound("song.wav", true, true);
  testing::internal::CaptureStdout();
  sound.Play(0.5f);
  sound.Update();
  EXPECT_FLOAT_EQ(OfSoundTestPeer::Volume(sound), 0.005f);
  // After 21 updates in all the volume is 0.5 * (1 - 0.99^21), about 0.095 and well above the
  // threshold.
  for (int i = 0; i < 20; ++i)
    sound.Update();
  ASSERT_TRUE(sound.IsPlaying());
  sound.Play(1);  // audible: only the target moves
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Playing song.wav\n");
  EXPECT_EQ(sound.GetVolumeTarget(), 1);
}

TEST_F(OfSoundTest, FadeSpeedAndAudibleThresholdFollowTheRate) {
  struct Case {
    float rate;
    float target;
    int updates_to_half;     // volume first at least half the target
    int updates_to_silence;  // after Stop from the settled target
  };
  // Each update closes the given rate of the gap: 0.99^69 is just under one half whatever the
  // target. The fade ends below the rate itself, so it is shorter from 0.8, with 437 updates, than
  // from 1, with 459.
  const Case cases[] = {
      {0.01f, 1.0f, 69, 459},
      {0.01f, 0.8f, 69, 437},
      {0.1f, 1.0f, 7, 22},
      {0.5f, 1.0f, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rate " << c.rate << " target " << c.target);
    sound_volume_rate = c.rate;
    OfSound sound("song.wav", true, true);
    testing::internal::CaptureStdout();
    sound.Play(c.target);
    int updates = 0;
    while (OfSoundTestPeer::Volume(sound) < c.target / 2 && updates < 10000) {
      sound.Update();
      ++updates;
    }
    EXPECT_EQ(updates, c.updates_to_half);
    for (int i = 0; i < 5000; ++i)
      sound.Update();
    ASSERT_TRUE(sound.IsPlaying());

    sound.Stop();
    updates = 0;
    while (sound.IsPlaying() && updates < 10000) {
      sound.Update();
      ++updates;
    }
    EXPECT_EQ(updates, c.updates_to_silence);
    EXPECT_GT(OfSoundTestPeer::Volume(sound), 0);  // faded out, the player still runs
    sound.Play(c.target);                          // inaudible again: started anew
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Playing song.wav\nPlaying song.wav\n");
  }
}

TEST_F(OfSoundTest, AMissingFileNeverCountsAsPlaying) {
  OfSound sound("missing.wav", true, true);
  testing::internal::CaptureStdout();
  sound.Play(1);
  // With a real file the volume would be about 0.63 by now, so only the missing file can keep the
  // sound from playing.
  for (int i = 0; i < 100; ++i)
    sound.Update();
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
