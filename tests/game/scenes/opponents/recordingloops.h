#pragma once

#include <vector>

#include "sound/loopset.h"

// The opponents' music as the match reshapes it.
class RecordingLoops : public LoopSet {
 public:
  RecordingLoops();
  void SetVolumeTargets(const std::vector<float>& shares) override;
  std::vector<std::vector<float>> calls;
};
