/*
 * Logs each set of volume targets before LoopSet acts on it.
 */
#include "game/scenes/opponents/recordingloops.h"

RecordingLoops::RecordingLoops() : LoopSet({}) {}

void RecordingLoops::SetVolumeTargets(const std::vector<float>& shares) {
  calls.push_back(shares);
  LoopSet::SetVolumeTargets(shares);
}
