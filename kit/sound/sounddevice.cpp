#include "kit/sound/sounddevice.h"

#include <cmath>

#include <AL/al.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

// Enough sources for every voice the game may hold at once (each voice takes two).
constexpr ALCint kSources = 1024;
#ifndef __EMSCRIPTEN__
// The mixing period asked of the context (384 frames), which only some OpenAL versions
// follow; ofSetupPlatform asks the others through OpenAL's configuration.
constexpr ALCint kRefresh = 115;
#endif

}  // namespace

SoundDevice::~SoundDevice() {
  close();
}

bool SoundDevice::openPlayback(const std::string& name) {
  close();
  device_ = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (!device_)
    return false;
#ifdef __EMSCRIPTEN__
  // The browser's OpenAL refuses a context asked for a mixing period.
  const ALCint attributes[] = {ALC_FREQUENCY, kRate, ALC_MONO_SOURCES, kSources, 0};
#else
  const ALCint attributes[] = {
      ALC_FREQUENCY, kRate,         ALC_REFRESH, kRefresh, ALC_MONO_SOURCES,
      kSources,      ALC_HRTF_SOFT, ALC_FALSE,   0};
#endif
  return createContext(attributes);
}

bool SoundDevice::openLoopback() {
  close();
  LPALCLOOPBACKOPENDEVICESOFT openLoopbackDevice = nullptr;
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    openLoopbackDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  }
  if (openLoopbackDevice && render_)
    device_ = openLoopbackDevice(nullptr);
  if (!device_) {
    render_ = nullptr;
    return false;
  }
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kRate,
                               ALC_MONO_SOURCES,
                               kSources,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  return createContext(attributes);
}

bool SoundDevice::createContext(const ALCint* attributes) {
  context_ = alcCreateContext(device_, attributes);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    close();
    return false;
  }
#ifdef __EMSCRIPTEN__
  // A page sounds only once the player has pressed a key or clicked (the page's script
  // resumes it then), whatever the browser would allow.
  EM_ASM({
    if (!Module.veltraneHeard && AL.currentCtx)
      AL.currentCtx.audioCtx.suspend();
  });
#endif
  return true;
}

void SoundDevice::close() {
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    context_ = nullptr;
  }
  if (device_) {
    alcCloseDevice(device_);
    device_ = nullptr;
  }
  render_ = nullptr;
}

void SoundDevice::setGain(float gain) {
  if (context_)
    alListenerf(AL_GAIN, gain);
}

void SoundDevice::render(std::vector<float>& stereo, int frames) {
  stereo.assign(static_cast<size_t>(2 * frames), 0.0f);
  if (render_ && context_)
    render_(device_, stereo.data(), frames);
}

int SoundDevice::latencyFrames() const {
  if (!context_ || render_)
    return 0;
  ALCint refresh = 0;
  alcGetIntegerv(device_, ALC_REFRESH, 1, &refresh);
  const int period = refresh > 0 ? kRate / refresh : 0;
  double latency = 0.0;
  auto sourceLatency =
      alIsExtensionPresent("AL_SOFT_source_latency")
          ? reinterpret_cast<LPALGETSOURCEDVSOFT>(alGetProcAddress("alGetSourcedvSOFT"))
          : nullptr;
  ALuint probe = 0;
  alGetError();
  alGenSources(1, &probe);
  if (sourceLatency && alGetError() == AL_NO_ERROR) {
    ALdouble values[2] = {0.0, 0.0};
    sourceLatency(probe, AL_SEC_OFFSET_LATENCY_SOFT, values);
    latency = values[1];
  }
  if (probe)
    alDeleteSources(1, &probe);
  return period + static_cast<int>(std::lround(latency * kRate));
}
