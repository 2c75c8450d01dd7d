/*
 * Plays one decoded sound through a pair of OpenAL sources, sharing ownership of the data and
 * passing the controls on to the pair.
 */
#include "kit/sound/buffervoice.h"

#include <algorithm>

#include "kit/sound/sounddata.h"

BufferVoice::BufferVoice(std::shared_ptr<const SoundData> data, bool mono)
    : data_(std::move(data)), mono_(mono) {
  if (pair_.valid())
    pair_.setBuffers(data_->left(), data_->right());
}

void BufferVoice::start(long long frame) {
  // Clamped to the last frame: with 100 frames, 100 becomes 99.
  pair_.startAt(std::clamp(frame, 0LL, data_->frames() - 1), false);
}

void BufferVoice::stop() {
  pair_.stop();
}

void BufferVoice::setPaused(bool paused) {
  if (!pair_.active() || pair_.paused() == paused)
    return;
  if (paused) {
    pair_.pause();
  } else {
    pair_.resume();
  }
}

bool BufferVoice::isPlaying() const {
  return pair_.active();
}

long long BufferVoice::position() const {
  return pair_.active() ? pair_.offset() : 0;
}

void BufferVoice::seek(long long frame) {
  // An inactive voice ignores seeks; an active one restarts at the new frame and keeps its paused
  // state.
  if (!pair_.active())
    return;
  pair_.startAt(std::clamp(frame, 0LL, data_->frames() - 1), pair_.paused());
}

void BufferVoice::setMix(float volume, float pan) {
  pair_.setMix(volume, pan, mono_);
}

void BufferVoice::setSpeed(float speed) {
  pair_.setPitch(speed);
}

void BufferVoice::setLoop(bool loop) {
  pair_.setLooping(loop);
}
