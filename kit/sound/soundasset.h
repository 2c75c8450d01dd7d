#pragma once
// What a loaded player knows about its file: where it is, how it plays, and for a sound
// that is not streamed the decoded buffers it shares with every player of that file.
//
//   std::optional<SoundAsset> asset = SoundSystem::get().load(path, false);
//   double seconds = double(asset->frames) / asset->rate;

#include <memory>
#include <string>

class SoundData;

struct SoundAsset {
  std::string path;
  bool stream = false;
  bool mono = true;
  long long frames = 0;
  int rate = 0;
  // Null for streams, and when there is no audio device.
  std::shared_ptr<const SoundData> data;
};
