/*
 * Plays several looping files as one sound: Update multiplies the master volume target by each
 * layer's share and hands the result to that layer. Shares start at 0, so a layer stays silent
 * until SetVolumeTargets raises its share.
 */
#include "sound/loopset.h"

#include <algorithm>

LoopSet::LoopSet(const std::vector<std::string>& file_names) {
  for (const std::string& file_name : file_names) {
    layers.push_back(std::make_unique<OfSound>(file_name, true, true));
    layer_volumes.push_back(0);
  }
}

LoopSet::~LoopSet() = default;

bool LoopSet::IsPlaying() {
  return std::any_of(layers.begin(), layers.end(),
                     [](const std::unique_ptr<OfSound>& layer) { return layer->IsPlaying(); });
}

void LoopSet::Play(float volume) {
  SetVolumeTarget(volume);
  for (std::size_t i = 0; i < layers.size(); ++i)
    layers[i]->Play(volume * layer_volumes[i]);
}

void LoopSet::Stop() {
  // The layers get their zero targets in the next Update, so updates must continue after a stop.
  SetVolumeTarget(0);
}

void LoopSet::Update() {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    layers[i]->SetVolumeTarget(volume_target * layer_volumes[i]);
    layers[i]->Update();
  }
}

void LoopSet::SetVolumeTargets(const std::vector<float>& shares) {
  const std::size_t count = std::min(shares.size(), layer_volumes.size());
  std::copy(shares.begin(), shares.begin() + count, layer_volumes.begin());
}
