#pragma once
// Writes the mixed output to a 16-bit 44.1 kHz stereo WAV through libsndfile. The header is
// rewritten after every block, so the file stays a valid WAV even if the game is killed. A
// write or a close that fails (a full disk) is reported as a failed output and the file is
// removed.
//
//   SoundRecorder recorder;
//   std::string error;
//   if (!recorder.open("run.wav", error)) ofLogLine("sound", error);
//   recorder.write(mix, 735);               // interleaved left/right floats in [-1, 1]
//   recorder.close();

#include <string>
#include <vector>

#include <sndfile.h>

class SoundRecorder {
 public:
  SoundRecorder() = default;
  ~SoundRecorder();
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  bool open(const std::string& path, std::string& error);
  void write(const std::vector<float>& stereo, int frames);
  void close();

 private:
  void fail(const std::string& reason);

  SNDFILE* file_ = nullptr;
  std::string path_;
};
