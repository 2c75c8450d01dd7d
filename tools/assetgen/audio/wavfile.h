#pragma once
#include <string>

namespace assetgen::audio {

class Track;

// Writes a track as a 16-bit PCM WAV at the generator's rate. Samples are
// rounded (and clamped) here, not by the library, so the bytes depend on
// nothing but the track. Throws std::runtime_error when the file cannot be
// written.
//
//   WavFile::Write(directory + "/hit.wav", hit);
class WavFile {
 public:
  static void Write(const std::string& path, const Track& track);
};

}  // namespace assetgen::audio
