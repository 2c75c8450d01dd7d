#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sound/ofsound.h"
#include "sound/sound.h"

// Several looping files played together as layers of one piece. The set's
// volume target is the master level; each layer gets its own share of it, so
// a scene brings layers in and out by changing the shares.
//
//   LoopSet loops({"low_snd.wav", "arpeg_1.wav"});
//   loops.SetVolumeTargets({1, 0});   // only the low layer
//   loops.Play(0.8);                  // starts both, the second stays silent
//   loops.SetVolumeTargets({1, 0.5}); // the second fades in to 0.4
class LoopSet : public Sound {
 public:
  explicit LoopSet(const std::vector<std::string>& file_names);
  ~LoopSet() override;

  // True while any one layer is audible.
  bool IsPlaying() override;
  // Starts every layer, silent shares included.
  void Play(float volume) override;
  void Stop() override;
  void Update() override;
  // Share i for layer i; shares beyond the layers are ignored, layers beyond
  // the shares keep theirs.
  virtual void SetVolumeTargets(const std::vector<float>& shares);

 private:
  friend struct LoopSetTestPeer;

  std::vector<float> layer_volumes;
  std::vector<std::unique_ptr<OfSound>> layers;
};
