/*
 * Forwards the voice's calls to one SoundStream that is also registered with the streamer, and
 * wakes the streamer after start and seek, once the stream has its new frame.
 */
#include "kit/sound/streamvoice.h"

#include "kit/sound/soundfile.h"
#include "kit/sound/soundstream.h"
#include "kit/sound/soundstreamer.h"

StreamVoice::StreamVoice(std::unique_ptr<SoundFile> file, SoundStreamer& streamer)
    : stream_(std::make_shared<SoundStream>(std::move(file))), streamer_(streamer) {
  if (stream_->valid())
    streamer_.add(stream_);
}

StreamVoice::~StreamVoice() {
  // Closed explicitly because releasing stream_ ends the stream only when no other shared_ptr to
  // it is left.
  stream_->close();
}

bool StreamVoice::valid() const {
  return stream_->valid();
}

void StreamVoice::start(long long frame) {
  stream_->start(frame);
  streamer_.wake();
}

void StreamVoice::stop() {
  stream_->stop();
}

void StreamVoice::setPaused(bool paused) {
  stream_->setPaused(paused);
}

bool StreamVoice::isPlaying() const {
  return stream_->isPlaying();
}

long long StreamVoice::position() const {
  return stream_->position();
}

void StreamVoice::seek(long long frame) {
  stream_->seek(frame);
  streamer_.wake();
}

void StreamVoice::setMix(float volume, float pan) {
  stream_->setMix(volume, pan);
}

void StreamVoice::setSpeed(float speed) {
  stream_->setSpeed(speed);
}

void StreamVoice::setLoop(bool loop) {
  stream_->setLoop(loop);
}
