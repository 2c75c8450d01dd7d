/*
 * Plays a loaded sound through a small list of reusable voices, ordered so that the one started
 * last is at the back. loadSound fetches the asset and registers the player with SoundSystem, play
 * picks or creates a voice and applies the stored settings, and unloadSound undoes the load.
 * Volume, pan, speed and position act on the newest voice, while pause, loop and stop reach all of
 * them. The player is attached just while it holds an asset.
 */
#include "kit/sound/ofsoundplayer.h"

#include <algorithm>
#include <cmath>

#include "kit/sound/soundasset.h"
#include "kit/sound/soundsystem.h"
#include "kit/sound/soundvoice.h"
#include "kit/utils/ofdatapath.h"

namespace {

// Enough for the fastest typing; a burst beyond it cuts the oldest click short.
constexpr size_t kMaxVoices = 8;

}  // namespace

ofSoundPlayer::ofSoundPlayer() = default;

ofSoundPlayer::~ofSoundPlayer() {
  unloadSound();
}

ofSoundPlayer::ofSoundPlayer(const ofSoundPlayer& other) {
  *this = other;
}

ofSoundPlayer& ofSoundPlayer::operator=(const ofSoundPlayer& other) {
  if (this == &other)
    return *this;
  unloadSound();
  copySettings(other);
  if (other.asset_) {
    // The copy gets its own SoundAsset but no voices, so it starts silent.
    asset_ = std::make_unique<SoundAsset>(*other.asset_);
    SoundSystem::get().attach(this);
  }
  return *this;
}

ofSoundPlayer::ofSoundPlayer(ofSoundPlayer&& other) noexcept {
  *this = std::move(other);
}

ofSoundPlayer& ofSoundPlayer::operator=(ofSoundPlayer&& other) noexcept {
  if (this == &other)
    return *this;
  unloadSound();
  copySettings(other);
  asset_ = std::move(other.asset_);
  voices_ = std::move(other.voices_);
  other.voices_.clear();
  // Attachment is by pointer, so the source has to be detached and this object attached in its
  // place. The voices themselves change owner without being restarted.
  SoundSystem::get().detach(&other);
  if (asset_)
    SoundSystem::get().attach(this);
  return *this;
}

void ofSoundPlayer::copySettings(const ofSoundPlayer& other) {
  volume_ = other.volume_;
  pan_ = other.pan_;
  speed_ = other.speed_;
  loop_ = other.loop_;
  multiPlay_ = other.multiPlay_;
  paused_ = other.paused_;
}

bool ofSoundPlayer::loadSound(std::string fileName, bool stream) {
  // Unloading comes first, so a failed load leaves the player empty rather than with its old
  // sound.
  unloadSound();
  std::optional<SoundAsset> asset = SoundSystem::get().load(ofToDataPath(fileName), stream);
  if (!asset)
    return false;
  asset_ = std::make_unique<SoundAsset>(std::move(*asset));
  SoundSystem::get().attach(this);
  return true;
}

void ofSoundPlayer::unloadSound() {
  voices_.clear();
  if (!asset_)
    return;
  asset_.reset();
  SoundSystem::get().detach(this);
}

SoundVoice& ofSoundPlayer::voiceToStart() {
  auto chosen = voices_.end();
  if (!multiPlay_) {
    if (!voices_.empty())
      chosen = voices_.end() - 1;
  } else {
    chosen =
        std::find_if(voices_.begin(), voices_.end(),
                     [](const std::unique_ptr<SoundVoice>& voice) { return !voice->isPlaying(); });
    // At the limit the front voice is taken, the one started longest ago.
    if (chosen == voices_.end() && voices_.size() >= kMaxVoices)
      chosen = voices_.begin();
  }
  if (chosen == voices_.end()) {
    voices_.push_back(SoundSystem::get().newVoice(*asset_));
  } else {
    // Moves the chosen voice to the back, where newest() looks: A, B, C with A chosen becomes B,
    // C, A.
    std::rotate(chosen, chosen + 1, voices_.end());
  }
  return *voices_.back();
}

SoundVoice* ofSoundPlayer::newest() const {
  return voices_.empty() ? nullptr : voices_.back().get();
}

void ofSoundPlayer::play() {
  if (!asset_)
    return;
  // Resumes every paused voice, not just the one about to start.
  if (paused_)
    setPaused(false);
  SoundVoice& voice = voiceToStart();
  voice.setLoop(loop_);
  voice.setMix(volume_, pan_);
  voice.setSpeed(speed_);
  voice.start(0);
}

void ofSoundPlayer::stop() {
  for (auto& voice : voices_)
    voice->stop();
}

void ofSoundPlayer::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Older overlapping voices keep the mix they have.
  if (SoundVoice* voice = newest())
    voice->setMix(volume_, pan_);
}

void ofSoundPlayer::setPan(float pan) {
  pan_ = std::clamp(pan, -1.0f, 1.0f);
  if (SoundVoice* voice = newest())
    voice->setMix(volume_, pan_);
}

void ofSoundPlayer::setSpeed(float speed) {
  speed_ = std::max(speed, 0.0f);
  if (SoundVoice* voice = newest())
    voice->setSpeed(speed_);
}

void ofSoundPlayer::setPaused(bool paused) {
  paused_ = paused;
  for (auto& voice : voices_)
    voice->setPaused(paused);
}

void ofSoundPlayer::setLoop(bool loop) {
  loop_ = loop;
  for (auto& voice : voices_)
    voice->setLoop(loop);
}

void ofSoundPlayer::setMultiPlay(bool multiPlay) {
  multiPlay_ = multiPlay;
}

void ofSoundPlayer::setPosition(float position) {
  SoundVoice* voice = newest();
  if (!asset_ || !voice)
    return;
  const float fraction = std::clamp(position, 0.0f, 1.0f);
  // Doubles keep long sounds accurate, as a float holds every whole number only up to 16777216.
  // Position 0.5 in 44100 frames seeks to frame 22050.
  voice->seek(std::llround(static_cast<double>(fraction) * static_cast<double>(asset_->frames)));
}

float ofSoundPlayer::getPosition() const {
  SoundVoice* voice = newest();
  if (!asset_ || !voice)
    return 0.0f;
  return static_cast<float>(static_cast<double>(voice->position()) /
                            static_cast<double>(asset_->frames));
}

bool ofSoundPlayer::getIsPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [](const std::unique_ptr<SoundVoice>& voice) { return voice->isPlaying(); });
}

float ofSoundPlayer::getVolume() const {
  return volume_;
}

bool ofSoundPlayer::isLoaded() const {
  return asset_ != nullptr;
}
