#pragma once
// The OpenAL device and context the kit mixes into: either a playback device (the default
// output or one named) or a loopback device that mixes only when asked, 44.1 kHz stereo,
// for recording the game frame by frame. HRTF is kept off so that the hard-left and
// hard-right sources of a voice each reach one channel.
//
//   SoundDevice device;
//   if (!device.openPlayback("")) ofLogLine("sound", "no audio device");
//   device.setGain(0.0f);                   // muted
//
//   SoundDevice recording;
//   recording.openLoopback();
//   std::vector<float> mix;
//   recording.render(mix, 735);             // 1/60 s, interleaved left/right

#include <string>
#include <vector>

#include <AL/alc.h>
#include <AL/alext.h>

class SoundDevice {
 public:
  static constexpr int kRate = 44100;

  SoundDevice() = default;
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  bool openPlayback(const std::string& name);
  bool openLoopback();
  void close();
  bool isOpen() const { return context_ != nullptr; }
  bool isLoopback() const { return render_ != nullptr; }

  void setGain(float gain);
  // Mixes `frames` frames into `stereo` (resized to 2 * frames); loopback devices only.
  void render(std::vector<float>& stereo, int frames);
  // Worst-case frames from play() to the speaker: the output latency OpenAL reports plus one
  // mixing period, the longest a new sound waits for the next mix. 0 for loopback.
  int latencyFrames() const;

 private:
  bool createContext(const ALCint* attributes);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  LPALCRENDERSAMPLESSOFT render_ = nullptr;
};
