/*
 * Checks how a LoopSet mixes its eight layers: a layer's volume target is its own share times the
 * master target of the set. The tests set shares and master, call Update and then read the targets
 * through LoopSetTestPeer. The volume itself follows its target slowly, so whether the set is
 * playing depends on how many updates have run.
 */
#include "sound/loopset.h"

#include <gtest/gtest.h>

#include "game/sound/loopsettestpeer.h"
#include "game/sound/ofsoundtestpeer.h"
#include "game/sound/soundfolder.h"

namespace {

const std::vector<std::string> kLayers = {"l0.wav", "l1.wav", "l2.wav", "l3.wav",
                                          "l4.wav", "l5.wav", "l6.wav", "l7.wav"};

std::vector<float> LayerTargets(const LoopSet& loops) {
  std::vector<float> targets;
  for (const auto& layer : LoopSetTestPeer::Layers(loops))
    targets.push_back(layer->GetVolumeTarget());
  return targets;
}

class LoopSetTest : public ::testing::Test {
 protected:
  SoundFolder folder{kLayers};
};

TEST_F(LoopSetTest, PlayStartsEveryLayerAtItsShareOfTheMaster) {
  LoopSet loops(kLayers);
  loops.SetVolumeTargets({0.1f, 0.5f, 0, 0, 0, 0, 0, 0});
  testing::internal::CaptureStdout();
  loops.Play(1);
  loops.Update();
  // Layers with a share of 0 are started too, so all eight names are logged, in layer order.
  std::string expected;
  for (const std::string& layer : kLayers)
    expected += "Playing " + layer + "\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
  EXPECT_EQ(LayerTargets(loops), (std::vector<float>{0.1f, 0.5f, 0, 0, 0, 0, 0, 0}));

  loops.SetVolumeTarget(0.5f);  // the master scales every share
  loops.Update();
  EXPECT_EQ(LayerTargets(loops), (std::vector<float>{0.05f, 0.25f, 0, 0, 0, 0, 0, 0}));
  // The first Update took the volume to 1% of 0.5, which is 0.005; the second closes 1% of the gap
  // to the new target 0.25, giving 0.00745.
  EXPECT_FLOAT_EQ(OfSoundTestPeer::Volume(*LoopSetTestPeer::Layers(loops)[1]),
                  0.005f + (0.25f - 0.005f) * 0.01f);
}

TEST_F(LoopSetTest, NewSharesChangeOnlyTheLayersTheyName) {
  struct Case {
    std::vector<float> shares;
    std::vector<float> layer_targets;
  };
  // Layers beyond the end of a short list keep their 0.2, and shares beyond the eighth layer are
  // ignored.
  const Case cases[] = {
      {{}, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
      {{1, 1, 1}, {1, 1, 1, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
      {{0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.9f, 0.9f},
       {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
  };
  for (const Case& c : cases) {
    LoopSet loops(kLayers);
    loops.SetVolumeTargets(std::vector<float>(8, 0.2f));
    loops.SetVolumeTarget(1);
    loops.SetVolumeTargets(c.shares);
    loops.Update();
    EXPECT_EQ(LayerTargets(loops), c.layer_targets) << c.shares.size() << " shares";
  }
}

TEST_F(LoopSetTest, PlaysWhileAnyOneLayerIsAudible) {
  LoopSet loops(kLayers);
  loops.SetVolumeTargets({0, 0, 0, 0, 0, 0, 0, 0.5f});
  testing::internal::CaptureStdout();
  loops.Play(1);
  EXPECT_FALSE(loops.IsPlaying());
  // At 1% per update the last layer reaches 0.005, 0.00995 and 0.01485; only the third value is
  // above the audible threshold of about 0.01.
  for (int i = 0; i < 3; ++i)
    loops.Update();
  EXPECT_TRUE(loops.IsPlaying());
  EXPECT_FALSE(LoopSetTestPeer::Layers(loops)[0]->IsPlaying());

  loops.Stop();
  int updates = 0;
  while (loops.IsPlaying() && updates < 1000) {
    loops.Update();
    ++updates;
  }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(LayerTargets(loops), std::vector<float>(8, 0.0f));
  // Stop only lowers the targets, so the set must stay audible for some updates; the limit of 1000
  // ends the loop if it never falls silent.
  EXPECT_GT(updates, 0);
  EXPECT_LT(updates, 1000);
}

}  // namespace
