/*
 * Owns the sound output and hands out assets and voices for it. load() opens the device on first
 * use and caches decoded sounds by path; newVoice() turns an asset into a streamed, buffered or
 * silent voice, so callers get a voice even without a device. update() runs once per step: it
 * moves the gain fade and, on a loopback device, renders the mix and records it. shutdown() takes
 * everything down in order and leaves the system ready to open again.
 */
#include "kit/sound/soundsystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "kit/sound/buffervoice.h"
#include "kit/sound/ofsoundplayer.h"
#include "kit/sound/silentvoice.h"
#include "kit/sound/sounddata.h"
#include "kit/sound/soundfile.h"
#include "kit/sound/streamvoice.h"
#include "kit/utils/oflog.h"
#include "kit/utils/ofoutputfailure.h"

void SoundSystem::tellOnce(const std::string& path, const std::string& line) {
  // Several scenes load the same effect: a broken file is reported once, not per load.
  if (!reported_.insert(path).second)
    return;
  ofLogLine("sound", line);
}

void SoundSystem::tellCannotLoad(const std::string& path, const std::string& reason) {
  tellOnce(path, "cannot load sound \"" + ofQuoteForMessage(path) + "\": " + reason);
}

SoundSystem& SoundSystem::get() {
  // Never destroyed: players that outlive static destruction still find it. The output
  // itself is closed by ofSoundShutdown, or at exit.
  static SoundSystem* system = new SoundSystem;
  return *system;
}

void SoundSystem::setDeviceName(const std::string& name) {
  deviceName_ = name;
}

// master_ is left alone, so a fade runs on under the mute and unmuting lands on its current value.
void SoundSystem::setMute(bool mute) {
  muted_ = mute;
  applyGain();
}

void SoundSystem::setMasterGain(float gain, int updates) {
  masterTarget_ = std::clamp(gain, 0.0f, 1.0f);
  if (updates <= 0) {
    master_ = masterTarget_;
  } else {
    // From 1.0 to 0.5 in 4 updates the step is 0.125, and update() passes through 0.875, 0.75 and
    // 0.625. applyGain() below still sets the old gain, as the fade begins with the next update.
    masterStep_ = std::abs(masterTarget_ - master_) / static_cast<float>(updates);
  }
  applyGain();
}

void SoundSystem::applyGain() {
  device_.setGain(muted_ ? 0.0f : master_);
}

void SoundSystem::recordTo(const std::string& path) {
  // The choice between loopback and playback is made once, in open(), so a recording must be asked
  // for before the first load.
  if (opened_) {
    ofReportOutputFailure("cannot record sound to \"" + ofQuoteForMessage(path) +
                          "\": sound was already playing");
    return;
  }
  recordPath_ = path;
  open();
}

void SoundSystem::open() {
  if (opened_)
    return;
  // Set before anything is tried, so that a missing device is looked for and reported once, not on
  // every load.
  opened_ = true;
  if (!exitHooked_) {
    exitHooked_ = true;
    std::atexit([] { SoundSystem::get().shutdown(); });
  }
  if (!recordPath_.empty()) {
    std::string error;
    if (!device_.openLoopback()) {
      ofReportOutputFailure("cannot record sound to \"" + ofQuoteForMessage(recordPath_) +
                            "\": OpenAL has no loopback device");
    } else if (!recorder_.open(recordPath_, error)) {
      ofReportOutputFailure("cannot record sound to \"" + ofQuoteForMessage(recordPath_) +
                            "\": " + error);
      // Frees the loopback device so that the playback attempt below can run: a failed recording
      // still leaves audible sound.
      device_.close();
    }
  }
  if (!device_.isOpen() && !device_.openPlayback(deviceName_)) {
    ofLogLine("sound", "no audio device: running without sound");
  }
  applyGain();
}

std::optional<SoundAsset> SoundSystem::load(const std::string& path, bool stream) {
  open();
  if (!stream) {
    // Only decoded sounds are cached; a streamed asset holds no samples, and its file is opened
    // afresh each time.
    auto found = decoded_.find(path);
    if (found != decoded_.end())
      return found->second;
  }
  // The file's own size and claims are held to a budget; this is for a machine that has not
  // even that to spare. The game plays on without the sound.
  try {
    return loadFile(path, stream);
  } catch (const std::bad_alloc&) {
    tellCannotLoad(path, "out of memory");
    return std::nullopt;
  }
}

std::optional<SoundAsset> SoundSystem::loadFile(const std::string& path, bool stream) {
  std::string error;
  std::unique_ptr<SoundFile> file = SoundFile::open(path, error);
  if (!file) {
    tellCannotLoad(path, error);
    return std::nullopt;
  }
  if (file->missingFrames() > 0) {
    const long long promised = file->frames() + file->missingFrames();
    tellOnce(path, "sound \"" + ofQuoteForMessage(path) + "\" is cut short (" +
                       std::to_string(file->frames()) + " of " + std::to_string(promised) +
                       " frames): playing what is there");
  }
  SoundAsset asset{path, stream, file->mono(), file->frames(), file->rate(), nullptr};
  // Without a device there is nowhere to put samples: the asset carries just the length and rate
  // that a silent voice needs.
  if (stream || !device_.isOpen())
    return asset;
  asset.data = SoundData::decode(*file);
  if (!asset.data) {
    tellCannotLoad(path, "OpenAL refused its buffers");
    return std::nullopt;
  }
  asset.frames = asset.data->frames();
  decoded_.emplace(path, asset);
  return asset;
}

std::unique_ptr<SoundVoice> SoundSystem::newVoice(const SoundAsset& asset) {
  if (device_.isOpen()) {
    if (asset.stream) {
      std::string error;
      // Each streamed voice gets a file of its own, so that two voices of one asset can stand at
      // different places.
      std::unique_ptr<SoundFile> file = SoundFile::open(asset.path, error);
      if (!file) {
        tellCannotLoad(asset.path, error);
        return std::make_unique<SilentVoice>(asset.frames, asset.rate, updates_);
      }
      auto voice = std::make_unique<StreamVoice>(std::move(file), streamer_);
      if (voice->valid())
        return voice;
    } else if (asset.data) {
      auto voice = std::make_unique<BufferVoice>(asset.data, asset.mono);
      if (voice->valid())
        return voice;
    }
    // Reached when the device is open but gave no usable voice. It is told once until shutdown(),
    // as it could otherwise recur with each sound played.
    if (!toldOutOfVoices_) {
      toldOutOfVoices_ = true;
      ofLogLine("sound", "out of sound voices: some sounds are silent");
    }
  }
  return std::make_unique<SilentVoice>(asset.frames, asset.rate, updates_);
}

// The pointers are not owned: a player must detach before it is destroyed, or shutdown() would
// call into a dead object.
void SoundSystem::attach(ofSoundPlayer* player) {
  players_.insert(player);
}

void SoundSystem::detach(ofSoundPlayer* player) {
  players_.erase(player);
}

void SoundSystem::update() {
  ++updates_;
  if (master_ != masterTarget_) {
    // min and max stop the last step at the target exactly, so the != test above ends the fade in
    // spite of rounding.
    master_ = master_ < masterTarget_ ? std::min(master_ + masterStep_, masterTarget_)
                                      : std::max(master_ - masterStep_, masterTarget_);
    applyGain();
  }
  streamer_.frameStep();
  if (!device_.isLoopback())
    return;
  // Streams started this frame are primed before the mix, so they start on this frame.
  streamer_.sync();
  device_.render(mix_, kFramesPerUpdate);
  recorder_.write(mix_, kFramesPerUpdate);
}

void SoundSystem::shutdown() {
  // Loops over a copy, since a detach() during unloading would erase from players_ under the
  // iterator.
  const std::vector<ofSoundPlayer*> players(players_.begin(), players_.end());
  for (ofSoundPlayer* player : players)
    player->unloadSound();
  players_.clear();
  // The streaming thread ends before the device closes, because its passes call OpenAL. The
  // decoded sounds go before the device for the same reason: their buffers belong to it.
  streamer_.stop();
  decoded_.clear();
  recorder_.close();
  device_.close();
  // A later open() starts as new, at full gain and without a recording. The device name, the mute
  // and the list of reported paths are kept.
  recordPath_.clear();
  master_ = masterTarget_ = 1.0f;
  opened_ = false;
  toldOutOfVoices_ = false;
}

int SoundSystem::latencyFrames() const {
  return device_.latencyFrames();
}
