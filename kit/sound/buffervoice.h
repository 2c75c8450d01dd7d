#pragma once
// A voice that plays a decoded file from its shared buffers.
//
//   BufferVoice voice(data, mono, frames);
//   if (voice.valid()) voice.start(0);

#include <memory>

#include "kit/sound/soundsourcepair.h"
#include "kit/sound/soundvoice.h"

class SoundData;

class BufferVoice : public SoundVoice {
 public:
  BufferVoice(std::shared_ptr<const SoundData> data, bool mono);

  // False when OpenAL had no sources for it.
  bool valid() const { return pair_.valid(); }

  void start(long long frame) override;
  void stop() override;
  void setPaused(bool paused) override;
  bool isPlaying() const override;
  long long position() const override;
  void seek(long long frame) override;
  void setMix(float volume, float pan) override;
  void setSpeed(float speed) override;
  void setLoop(bool loop) override;

 private:
  std::shared_ptr<const SoundData> data_;
  bool mono_;
  SoundSourcePair pair_;
};
