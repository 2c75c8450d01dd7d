#pragma once
// A voice that streams its file: the frame thread's handle on a SoundStream that the
// streaming thread keeps fed. Destroying the voice closes the stream at once.
//
//   StreamVoice voice(std::move(file), streamer);
//   if (voice.valid()) voice.start(0);

#include <memory>

#include "kit/sound/soundvoice.h"

class SoundFile;
class SoundStream;
class SoundStreamer;

class StreamVoice : public SoundVoice {
 public:
  StreamVoice(std::unique_ptr<SoundFile> file, SoundStreamer& streamer);
  ~StreamVoice() override;
  StreamVoice(const StreamVoice&) = delete;
  StreamVoice& operator=(const StreamVoice&) = delete;

  bool valid() const;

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
  std::shared_ptr<SoundStream> stream_;
  SoundStreamer& streamer_;
};
