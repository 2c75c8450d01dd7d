#pragma once
// The layers of a loop set, each an OfSound, for the tests of how they are mixed.
//
//   for (const auto& layer : LoopSetTestPeer::Layers(loops)) EXPECT_TRUE(layer->IsPlaying());

#include <memory>
#include <vector>

#include "sound/loopset.h"

struct LoopSetTestPeer {
  static const std::vector<std::unique_ptr<OfSound>>& Layers(const LoopSet& loops) {
    return loops.layers;
  }
};
