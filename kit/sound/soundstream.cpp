/*
 * Moves decoded chunks through a fixed set of OpenAL buffers, each of which is either spare or
 * queued on the pair. start() and seek() only note a frame and set Starting; the next service()
 * calls prime(), which fills the queue and starts the pair. Later passes take back played buffers,
 * refill them through fill() and restart a pair that stopped too early. The public methods take
 * mutex_, and the private ones count on the caller holding it.
 */
#include "kit/sound/soundstream.h"

#include <algorithm>

#include "kit/sound/soundfile.h"
#include "kit/sound/soundsourcepair.h"

namespace {

// Four chunks of 4096 frames keep about 0.37 s queued at 44.1 kHz: far more than the
// streaming thread's 10 ms between passes, even at twice the speed.
constexpr int kChunks = 4;
constexpr long long kChunkFrames = 4096;

}  // namespace

SoundStream::SoundStream(std::unique_ptr<SoundFile> file)
    : file_(std::move(file)), pair_(std::make_unique<SoundSourcePair>()) {
  if (!pair_->valid())
    return;
  // A mono chunk needs one buffer for both sides, a stereo chunk one for each: 4 or 8 in all. If
  // they cannot be had, buffers_ stays empty and valid() is false.
  const int count = file_->mono() ? kChunks : 2 * kChunks;
  buffers_.resize(count);
  alGetError();
  alGenBuffers(count, buffers_.data());
  if (alGetError() != AL_NO_ERROR)
    buffers_.clear();
  reset();
}

SoundStream::~SoundStream() {
  close();
}

bool SoundStream::valid() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pair_ && pair_->valid() && !buffers_.empty();
}

// Takes the buffers off the sources before calling them spare, since OpenAL does not let a queued
// buffer be filled again. Stereo splits buffers_ in halves, left first; mono lists the same names
// twice.
void SoundStream::reset() {
  if (pair_ && pair_->valid())
    pair_->clearQueue();
  queued_.clear();
  spareLeft_.assign(buffers_.begin(),
                    buffers_.begin() + std::min<size_t>(kChunks, buffers_.size()));
  spareRight_ = file_->mono()
                    ? spareLeft_
                    : std::vector<ALuint>(buffers_.begin() + spareLeft_.size(), buffers_.end());
}

void SoundStream::start(long long frame) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!pair_)
    return;
  reset();
  startFrame_ = std::clamp(frame, 0LL, file_->frames() - 1);
  // A new start drops an earlier pause, whereas seek() keeps it.
  paused_ = false;
  state_ = State::Starting;
}

void SoundStream::stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!pair_)
    return;
  reset();
  state_ = State::Idle;
}

void SoundStream::setPaused(bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!pair_ || paused_ == paused)
    return;
  paused_ = paused;
  // While Starting there is nothing to pause yet: prime() passes paused_ on to startAt().
  if (state_ != State::Running)
    return;
  if (paused) {
    pair_->pause();
  } else {
    pair_->resume();
  }
}

// A stopped side alone is not the end, as a starved stream stops too: the file must be read out
// and both sides done with each queued chunk.
bool SoundStream::finished() const {
  return state_ == State::Running && ended_ && !paused_ && pair_->eitherStopped() &&
         pair_->processed() == static_cast<int>(queued_.size());
}

bool SoundStream::isPlaying() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_ != State::Idle && !finished();
}

long long SoundStream::position() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (state_ == State::Idle || finished())
    return 0;
  if (state_ == State::Starting)
    return startFrame_;
  if (queued_.empty())
    return decodeFrame_;
  // The offset counts from the front of the queue, which may lie before the seam of a loop: in a
  // file of 10000 frames, a chunk from 8192 and an offset of 3000 give 11192 % 10000 = 1192.
  return (queued_.front().start + pair_->offset()) % file_->frames();
}

void SoundStream::seek(long long frame) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!pair_ || state_ == State::Idle)
    return;
  reset();
  startFrame_ = std::clamp(frame, 0LL, file_->frames() - 1);
  state_ = State::Starting;
}

void SoundStream::setMix(float volume, float pan) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (pair_)
    pair_->setMix(volume, pan, file_->mono());
}

void SoundStream::setSpeed(float speed) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (pair_)
    pair_->setPitch(speed);
}

void SoundStream::setLoop(bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  loop_ = loop;
}

void SoundStream::close() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!pair_)
    return;
  state_ = State::Idle;
  queued_.clear();
  // The sources go first, because OpenAL refuses to delete a buffer still attached to one. The
  // null pair_ then turns later calls into no-ops.
  pair_.reset();
  if (!buffers_.empty())
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  buffers_.clear();
}

void SoundStream::service() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!pair_ || state_ == State::Idle)
    return;
  if (state_ == State::Starting) {
    prime();
    return;
  }
  const int processed = pair_->processed();
  if (processed > 0) {
    ALuint left[kChunks];
    ALuint right[kChunks];
    // Both sides give back the same count, the smaller of the two, so a mono buffer is refilled
    // only when neither side needs it. At most kChunks are ever queued, so the arrays suffice.
    pair_->unqueue(processed, left, right);
    spareLeft_.insert(spareLeft_.end(), left, left + processed);
    spareRight_.insert(spareRight_.end(), right, right + processed);
    queued_.erase(queued_.begin(), queued_.begin() + processed);
  }
  while (!spareLeft_.empty() && fill()) {
  }
  if (paused_ || !pair_->eitherStopped())
    return;
  if (queued_.empty() && ended_) {
    state_ = State::Idle;
    return;
  }
  // Starved, or the two sides fell apart: start again where the sound stands.
  startFrame_ = queued_.empty() ? decodeFrame_ : queued_.front().start;
  prime();
}

void SoundStream::prime() {
  reset();
  ended_ = false;
  decodeFrame_ = startFrame_;
  file_->seek(startFrame_);
  while (!spareLeft_.empty() && fill()) {
  }
  if (queued_.empty()) {
    state_ = State::Idle;
    return;
  }
  pair_->startAt(0, paused_);
  state_ = State::Running;
}

// Decodes one chunk and queues it; false means nothing was queued. A file of 10000 frames played
// once gives 4096, 4096 and 1808 frames; the short third chunk sets ended_, and the next call
// returns false unless loop_ has been turned on since.
bool SoundStream::fill() {
  if (ended_) {
    if (!loop_)
      return false;
    file_->seek(0);
    decodeFrame_ = 0;
    ended_ = false;
  }
  const long long start = decodeFrame_;
  file_->read(kChunkFrames, left_, right_);
  while (static_cast<long long>(left_.size()) < kChunkFrames) {
    if (!loop_) {
      ended_ = true;
      break;
    }
    // Wrap inside this chunk: the start of the file follows its end with no gap.
    file_->seek(0);
    // A file shorter than a chunk goes round several times: 1000 frames take five reads to make
    // 4096 and leave decodeFrame_ at 96. An empty read ends the loop, which would otherwise spin
    // forever.
    if (file_->read(kChunkFrames - static_cast<long long>(left_.size()), moreLeft_, moreRight_) ==
        0)
      break;
    left_.insert(left_.end(), moreLeft_.begin(), moreLeft_.end());
    right_.insert(right_.end(), moreRight_.begin(), moreRight_.end());
  }
  if (left_.empty())
    return false;
  decodeFrame_ = (start + static_cast<long long>(left_.size())) % file_->frames();
  const ALuint left = spareLeft_.back();
  const ALuint right = spareRight_.back();
  spareLeft_.pop_back();
  spareRight_.pop_back();
  const auto bytes = [](const std::vector<short>& samples) {
    return static_cast<ALsizei>(samples.size() * sizeof(short));
  };
  alBufferData(left, AL_FORMAT_MONO16, left_.data(), bytes(left_), file_->rate());
  if (right != left)
    alBufferData(right, AL_FORMAT_MONO16, right_.data(), bytes(right_), file_->rate());
  pair_->queue(left, right);
  queued_.push_back({left, right, start});
  return true;
}
