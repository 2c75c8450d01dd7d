#include "kit/sound/soundsourcepair.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <AL/alext.h>

namespace {

// Property changes to the two sides are applied in one batch, so that the mixer never
// renders a period with one side changed and the other not (a pitch applied to one side
// only would put the channels out of step for good).
class Batch {
 public:
  Batch() : lock_(mutex()) {
    if (defer())
      defer()();
  }
  ~Batch() {
    if (process())
      process()();
  }

 private:
  static std::mutex& mutex() {
    static std::mutex batches;
    return batches;
  }
  // The browser's OpenAL has no deferred updates, and complains of every name it lacks.
  static constexpr bool deferring() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
  }
  static LPALDEFERUPDATESSOFT defer() {
    static auto function =
        deferring() ? reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"))
                    : nullptr;
    return function;
  }
  static LPALPROCESSUPDATESSOFT process() {
    static auto function =
        deferring()
            ? reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"))
            : nullptr;
    return function;
  }

  std::lock_guard<std::mutex> lock_;
};

constexpr float kQuarterPi = 0.785398163f;

// Both sides start, pause and stop in one call, so they stay in step. The browser's OpenAL
// fails on the calls for several sources: there they go one after the other, within the
// same frame, which its mixer does not split.
#ifdef __EMSCRIPTEN__
void playBoth(const ALuint* sources) {
  alSourcePlay(sources[0]);
  alSourcePlay(sources[1]);
}
void pauseBoth(const ALuint* sources) {
  alSourcePause(sources[0]);
  alSourcePause(sources[1]);
}
void stopBoth(const ALuint* sources) {
  alSourceStop(sources[0]);
  alSourceStop(sources[1]);
}
// It cannot seek a stopped source either: it seeks once they play.
constexpr bool kSeeksPlaying = true;
#else
void playBoth(const ALuint* sources) {
  alSourcePlayv(2, sources);
}
void pauseBoth(const ALuint* sources) {
  alSourcePausev(2, sources);
}
void stopBoth(const ALuint* sources) {
  alSourceStopv(2, sources);
}
constexpr bool kSeeksPlaying = false;
#endif

}  // namespace

SoundSourcePair::SoundSourcePair() {
  alGetError();
  alGenSources(2, sources_);
  valid_ = alGetError() == AL_NO_ERROR;
  if (!valid_)
    return;
  for (int side = 0; side < 2; ++side) {
    alSourcei(sources_[side], AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(sources_[side], AL_POSITION, side == 0 ? -1.0f : 1.0f, 0.0f, 0.0f);
    alSourcef(sources_[side], AL_ROLLOFF_FACTOR, 0.0f);
  }
}

SoundSourcePair::~SoundSourcePair() {
  if (!valid_)
    return;
  stopBoth(sources_);
  alDeleteSources(2, sources_);
}

void SoundSourcePair::setBuffers(ALuint left, ALuint right) {
  alSourcei(sources_[0], AL_BUFFER, static_cast<ALint>(left));
  alSourcei(sources_[1], AL_BUFFER, static_cast<ALint>(right));
}

void SoundSourcePair::setLooping(bool looping) {
  for (ALuint source : sources_)
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void SoundSourcePair::setMix(float volume, float pan, bool mono) {
  float left = volume;
  float right = volume;
  if (mono) {
    const float angle = (pan + 1.0f) * kQuarterPi;
    left *= std::cos(angle);
    right *= std::sin(angle);
  } else if (pan > 0.0f) {
    left *= std::cos(pan * 2.0f * kQuarterPi);
  } else {
    right *= std::cos(-pan * 2.0f * kQuarterPi);
  }
  Batch batch;
  alSourcef(sources_[0], AL_GAIN, std::max(left, 0.0f));
  alSourcef(sources_[1], AL_GAIN, std::max(right, 0.0f));
}

void SoundSourcePair::setPitch(float pitch) {
  Batch batch;
  for (ALuint source : sources_)
    alSourcef(source, AL_PITCH, pitch);
}

void SoundSourcePair::startAt(long long frame, bool paused) {
  stopBoth(sources_);
  if (kSeeksPlaying)
    playBoth(sources_);
  if (!kSeeksPlaying || frame > 0) {
    for (ALuint source : sources_)
      alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
  }
  if (!kSeeksPlaying)
    playBoth(sources_);
  if (paused)
    pauseBoth(sources_);
}

void SoundSourcePair::resume() {
  playBoth(sources_);
}

void SoundSourcePair::pause() {
  pauseBoth(sources_);
}

void SoundSourcePair::stop() {
  stopBoth(sources_);
}

long long SoundSourcePair::offset() const {
  ALint frame = 0;
  alGetSourcei(sources_[0], AL_SAMPLE_OFFSET, &frame);
  return frame;
}

int SoundSourcePair::state(int side) const {
  ALint value = AL_INITIAL;
  alGetSourcei(sources_[side], AL_SOURCE_STATE, &value);
  return value;
}

bool SoundSourcePair::active() const {
  const int value = state(0);
  return value == AL_PLAYING || value == AL_PAUSED;
}

bool SoundSourcePair::paused() const {
  return state(0) == AL_PAUSED;
}

bool SoundSourcePair::eitherStopped() const {
  for (int side = 0; side < 2; ++side) {
    const int value = state(side);
    if (value == AL_STOPPED || value == AL_INITIAL)
      return true;
  }
  return false;
}

int SoundSourcePair::processed() const {
  ALint left = 0;
  ALint right = 0;
  alGetSourcei(sources_[0], AL_BUFFERS_PROCESSED, &left);
  alGetSourcei(sources_[1], AL_BUFFERS_PROCESSED, &right);
  return std::min(left, right);
}

void SoundSourcePair::unqueue(int count, ALuint* left, ALuint* right) {
  alSourceUnqueueBuffers(sources_[0], count, left);
  alSourceUnqueueBuffers(sources_[1], count, right);
}

void SoundSourcePair::queue(ALuint left, ALuint right) {
  alSourceQueueBuffers(sources_[0], 1, &left);
  alSourceQueueBuffers(sources_[1], 1, &right);
}

void SoundSourcePair::clearQueue() {
  stopBoth(sources_);
  for (ALuint source : sources_)
    alSourcei(source, AL_BUFFER, 0);
}
