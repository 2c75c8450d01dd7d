#include <gtest/gtest.h>

#include <vector>

#include "kit/sound/sound.h"
#include "soundfixtures.h"

using namespace soundtest;

namespace {

using MasterGainTest = SoundTest;

// A looping tone recorded while the whole mix fades out over 30 updates, stays silent,
// fades back in, and is muted for a moment: each update's block is as loud as the gain of
// that update says.
TEST_F(MasterGainTest, FadesTheWholeMixOneStepPerUpdate) {
  ofSoundRecordTo(file("mix.wav"));
  writeTone(file("tone.wav"), kRate / 4, 441.0, 0.5);
  ofSoundPlayer player;
  ASSERT_TRUE(player.loadSound(file("tone.wav")));
  player.setLoop(true);
  player.play();
  std::vector<float> gains;
  for (int update = 0; update < 100; ++update) {
    if (update == 10)
      ofSoundSetMasterGain(0.0f, 0.5f);
    if (update == 60)
      ofSoundSetMasterGain(1.0f, 0.5f);
    ofSoundSetMute(update >= 92 && update < 95);
    ofSoundUpdate();
    gains.push_back(ofSoundGetMasterGain());
  }
  ofSoundShutdown();
  EXPECT_EQ(ofSoundGetMasterGain(), 1.0f) << "a shutdown starts the next run at full gain";
  const Recording recording = readRecording(file("mix.wav"));
  ASSERT_EQ(recording.frames, 100 * kFramesPerUpdate);

  struct Checkpoint {
    int update;
    float gain;
    bool muted;
  };
  const Checkpoint checkpoints[] = {
      {24, 0.5f, false}, {39, 0.0f, false}, {55, 0.0f, false}, {74, 0.5f, false},
      {89, 1.0f, false}, {93, 1.0f, true},  {97, 1.0f, false},
  };
  auto loudness = [&recording](int update) {
    return recording.rms(0, update * kFramesPerUpdate, kFramesPerUpdate);
  };
  const double full = loudness(5);
  ASSERT_GT(full, 0.1);
  for (const Checkpoint& c : checkpoints) {
    EXPECT_NEAR(gains[c.update], c.gain, 1e-4) << "update " << c.update;
    EXPECT_NEAR(loudness(c.update), c.muted ? 0.0 : full * c.gain, 0.02) << "update " << c.update;
  }
}

}  // namespace
