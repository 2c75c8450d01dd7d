#pragma once
// An Ogg Vorbis file read through libvorbisfile, for the compressed copies of the game's
// sounds (the browser build carries its sounds so). libsndfile reads Ogg too, but leaks on a
// damaged one; libvorbisfile is the codec's own reader. A chained file whose later links
// change the channels or the rate ends where they change.
//
//   std::string error;
//   auto stream = VorbisStream::open(fd, error);   // takes the descriptor in every case
//   std::vector<float> interleaved;
//   while (stream->read(4096, interleaved) > 0) { ... }

#include <memory>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

class VorbisStream {
 public:
  // Null, with the reason, when fd holds no Vorbis stream or an unreadable one.
  static std::unique_ptr<VorbisStream> open(int fd, std::string& error);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  // Frames in the whole file, as its last page says.
  long long frames() const { return frames_; }
  int rate() const { return rate_; }
  int channels() const { return channels_; }
  // Up to count frames from the current place, interleaved; the frames read (0 at the end
  // or on a damaged page).
  long long read(long long count, std::vector<float>& interleaved);
  bool seek(long long frame);

 private:
  explicit VorbisStream(int fd) : fd_(fd) {}

  int fd_;
  OggVorbis_File file_{};
  long long frames_ = 0;
  int rate_ = 0;
  int channels_ = 0;
};
