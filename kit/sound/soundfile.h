#pragma once
// A sound file read through libsndfile a chunk at a time, split into a left and a right
// channel: a mono file gives its one channel (right stays empty), a file of more than two
// channels gives its first two. A sound the game names as a WAV may be stored as Ogg Vorbis
// beside it instead ("hit.ogg" for "hit.wav", as the browser build stores its sounds); it is
// read through libvorbisfile, with the same checks.
//
//   std::string error;
//   auto file = SoundFile::open("/data/hit.wav", error);
//   std::vector<short> left, right;
//   while (file->read(4096, left, right) > 0) { ... }

#include <memory>
#include <string>
#include <vector>

#include <sndfile.h>

#include "kit/sound/vorbisstream.h"

class SoundFile {
 public:
  // Null, with the reason in `error`, when the file is missing, not a regular file of at
  // most 64 MB, not a WAV or Ogg Vorbis file (whatever its name), unreadable, holds no audio,
  // or its header claims more frames than a sound may hold decoded (64 MB of samples).
  static std::unique_ptr<SoundFile> open(const std::string& path, std::string& error);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  long long frames() const { return frames_; }
  int rate() const { return rate_; }
  bool mono() const { return channels_ == 1; }
  // Frames the file's header promises beyond those the file holds: above 0 when the file
  // was cut short. Only the frames that are there are read.
  long long missingFrames() const { return missingFrames_; }

  // Reads up to `count` frames from the current place; the vectors get exactly the frames
  // read (0 at the end of the file).
  long long read(long long count, std::vector<short>& left, std::vector<short>& right);
  bool seek(long long frame);

 private:
  SoundFile(SNDFILE* file, const SF_INFO& info, long long missingFrames);
  explicit SoundFile(std::unique_ptr<VorbisStream> vorbis);
  // Up to `count` frames, interleaved, into interleaved_; the frames read.
  long long readInterleaved(long long count);

  SNDFILE* file_ = nullptr;
  std::unique_ptr<VorbisStream> vorbis_;
  long long frames_;
  int rate_;
  int channels_;
  long long missingFrames_;
  std::vector<float> interleaved_;
};
