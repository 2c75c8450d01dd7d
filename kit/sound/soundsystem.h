#pragma once
// The kit's one sound output: opens the device on first use (or the loopback device and
// the WAV when recording), shares decoded files between players, makes voices, runs the
// streaming thread, mixes a frame's worth of sound per update when recording, and takes
// everything down on shutdown, unloading the players that are still alive so that they can
// be destroyed afterwards in any order. Everything but the streaming thread runs on the
// frame thread.
//
//   SoundSystem& sound = SoundSystem::get();
//   std::optional<SoundAsset> asset = sound.load("/data/hit.wav", false);
//   std::unique_ptr<SoundVoice> voice = sound.newVoice(*asset);
//   voice->start(0);
//   sound.update();      // once per frame
//   sound.shutdown();

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "kit/sound/soundasset.h"
#include "kit/sound/sounddevice.h"
#include "kit/sound/soundrecorder.h"
#include "kit/sound/soundstreamer.h"

class ofSoundPlayer;
class SoundVoice;

class SoundSystem {
 public:
  // One frame of the game at 60 frames per second.
  static constexpr int kFramesPerUpdate = SoundDevice::kRate / 60;

  static SoundSystem& get();

  // Take effect when the output opens: the device to play on ("" for the default one) and
  // the muting.
  void setDeviceName(const std::string& name);
  void setMute(bool mute);
  // The listener gain under the mute, reached in a straight line over `updates` updates.
  void setMasterGain(float gain, int updates);
  float masterGain() const { return master_; }
  // Opens the loopback device and the WAV at once, so that every later update is recorded.
  void recordTo(const std::string& path);

  void open();
  // Null, with one line on stderr naming the file, when it cannot be played.
  std::optional<SoundAsset> load(const std::string& path, bool stream);
  // A voice for a loaded asset: a silent one when there is no device or no source left.
  std::unique_ptr<SoundVoice> newVoice(const SoundAsset& asset);

  // Players still loaded at shutdown are unloaded by it.
  void attach(ofSoundPlayer* player);
  void detach(ofSoundPlayer* player);

  void update();
  void shutdown();
  int latencyFrames() const;

 private:
  // One line on stderr, unless one was already given about this file.
  void tellOnce(const std::string& path, const std::string& line);
  void tellCannotLoad(const std::string& path, const std::string& reason);
  std::optional<SoundAsset> loadFile(const std::string& path, bool stream);
  SoundSystem() = default;
  void applyGain();

  SoundDevice device_;
  SoundRecorder recorder_;
  SoundStreamer streamer_;
  std::map<std::string, SoundAsset> decoded_;
  std::set<std::string> reported_;
  std::unordered_set<ofSoundPlayer*> players_;
  std::vector<float> mix_;
  std::string deviceName_;
  std::string recordPath_;
  long long updates_ = 0;
  float master_ = 1.0f;
  float masterTarget_ = 1.0f;
  float masterStep_ = 0.0f;
  bool opened_ = false;
  bool muted_ = false;
  bool toldOutOfVoices_ = false;
  bool exitHooked_ = false;
};
