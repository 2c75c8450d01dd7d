/*
 * Works out a voice's place from the shared update counter instead of advancing it: base_ holds
 * the frames up to update since_, and played() adds what has passed since then. Pausing, seeking
 * and changes of speed or loop call settle() first, so that time already past keeps the old
 * settings.
 */
#include "kit/sound/silentvoice.h"

#include <algorithm>
#include <cmath>

SilentVoice::SilentVoice(long long frames, int rate, const long long& updates)
    : frames_(frames), framesPerUpdate_(rate / 60.0), updates_(updates) {}

double SilentVoice::played() const {
  if (!playing_ || paused_)
    return base_;
  // At 44100 Hz an update is 735 frames, so 60 updates at speed 2 add 88200.
  return base_ + static_cast<double>(updates_ - since_) * framesPerUpdate_ * speed_;
}

void SilentVoice::settle() {
  // An end reached is final: turning the loop on afterwards does not revive the voice.
  if (playing_ && !loop_ && played() >= static_cast<double>(frames_))
    playing_ = false;
  base_ = played();
  if (loop_)
    base_ = std::fmod(base_, static_cast<double>(frames_));
  since_ = updates_;
}

void SilentVoice::start(long long frame) {
  playing_ = true;
  paused_ = false;
  base_ = static_cast<double>(std::clamp(frame, 0LL, frames_ - 1));
  since_ = updates_;
}

void SilentVoice::stop() {
  playing_ = false;
}

void SilentVoice::setPaused(bool paused) {
  settle();
  paused_ = paused;
}

bool SilentVoice::isPlaying() const {
  return playing_ && (loop_ || played() < static_cast<double>(frames_));
}

long long SilentVoice::position() const {
  if (!isPlaying())
    return 0;
  return static_cast<long long>(std::fmod(played(), static_cast<double>(frames_)));
}

void SilentVoice::seek(long long frame) {
  settle();
  if (!playing_)
    return;
  base_ = static_cast<double>(std::clamp(frame, 0LL, frames_ - 1));
}

void SilentVoice::setSpeed(float speed) {
  settle();
  speed_ = speed;
}

void SilentVoice::setLoop(bool loop) {
  settle();
  loop_ = loop;
}
