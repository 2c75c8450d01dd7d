#pragma once
// Writes the mixed output as a 16-bit 44.1 kHz stereo WAV. In a file the header's sizes are
// written again after every block, so what is there stays a valid WAV; the file takes the
// place of the one at the path only once the recording is closed whole. A pipe (another
// program reading, as `--record-audio /dev/stdout | sox ...`) cannot go back, so its header
// says "length unknown", as streamed WAVs do. A write or a close that fails (a full disk) is
// reported as a failed output, and the path is left as it was.
//
//   SoundRecorder recorder;
//   std::string error;
//   if (!recorder.open("run.wav", error)) ofLogLine("sound", error);
//   recorder.write(mix, 735);               // interleaved left/right floats in [-1, 1]
//   recorder.close();

#include <cstdint>
#include <string>
#include <vector>

#include "kit/utils/ofoutputfile.h"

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
  // The sizes of the header for the sound written so far.
  bool writeSizes();
  void fail(const std::string& reason);

  ofOutputFile file_;
  std::string path_;
  std::uint64_t dataBytes_ = 0;
  std::vector<unsigned char> block_;
};
