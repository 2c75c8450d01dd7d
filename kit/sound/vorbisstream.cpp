/*
 * Feeds libvorbisfile from a plain file descriptor through three callbacks and turns its
 * per-channel floats into interleaved frames. Opening records the rate, channel count and length,
 * and read compares every decoded block with that format. The callbacks receive the address of fd_
 * inside the heap object, so the object must stay where it is while the file is open.
 */
#include "kit/sound/vorbisstream.h"

#include <unistd.h>

#include <cstdio>

namespace {

size_t readBytes(void* buffer, size_t size, size_t count, void* source) {
  const int fd = *static_cast<int*>(source);
  const ssize_t got = ::read(fd, buffer, size * count);
  return got > 0 ? static_cast<size_t>(got) / size : 0;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
  const int fd = *static_cast<int*>(source);
  return ::lseek(fd, static_cast<off_t>(offset), whence) < 0 ? -1 : 0;
}

long tellBytes(void* source) {
  return static_cast<long>(::lseek(*static_cast<int*>(source), 0, SEEK_CUR));
}

const char* reason(int code) {
  switch (code) {
    case OV_ENOTVORBIS:
      return "it holds no Vorbis stream";
    case OV_EVERSION:
      return "its Vorbis version is unknown";
    case OV_EBADHEADER:
      return "its Vorbis header is damaged";
    default:
      return "it cannot be read as Ogg Vorbis";
  }
}

}  // namespace

std::unique_ptr<VorbisStream> VorbisStream::open(int fd, std::string& error) {
  std::unique_ptr<VorbisStream> stream(new VorbisStream(fd));
  // With no close callback, ov_clear leaves the descriptor open and the destructor closes it
  // afterwards.
  const ov_callbacks callbacks = {readBytes, seekBytes, nullptr, tellBytes};
  const int opened = ov_open_callbacks(&stream->fd_, &stream->file_, nullptr, 0, callbacks);
  if (opened != 0) {
    error = reason(opened);
    ::close(fd);
    // The descriptor is already closed here; -1 makes the destructor skip both ov_clear and a
    // second close.
    stream->fd_ = -1;
    return nullptr;
  }
  const vorbis_info* info = ov_info(&stream->file_, -1);
  const ogg_int64_t frames = ov_pcm_total(&stream->file_, -1);
  stream->rate_ = info ? static_cast<int>(info->rate) : 0;
  stream->channels_ = info ? info->channels : 0;
  stream->frames_ = frames > 0 ? frames : 0;
  return stream;
}

VorbisStream::~VorbisStream() {
  if (fd_ < 0)
    return;
  ov_clear(&file_);
  ::close(fd_);
}

long long VorbisStream::read(long long count, std::vector<float>& interleaved) {
  interleaved.clear();
  long long frames = 0;
  while (frames < count) {
    float** pcm = nullptr;
    int link = 0;
    // One call may return fewer frames than asked for, hence the loop; link receives the index of
    // the chained section the block came from.
    const long got = ov_read_float(&file_, &pcm, static_cast<int>(count - frames), &link);
    const vorbis_info* info = got > 0 ? ov_info(&file_, link) : nullptr;
    // End of data, an error or a changed format stops here, before anything from that block is
    // appended, so the count returned matches the buffer.
    if (!info || info->channels != channels_ || info->rate != rate_)
      break;
    for (long i = 0; i < got; ++i)
      for (int c = 0; c < channels_; ++c)
        interleaved.push_back(pcm[c][i]);
    frames += got;
  }
  return frames;
}

bool VorbisStream::seek(long long frame) {
  return ov_pcm_seek(&file_, static_cast<ogg_int64_t>(frame)) == 0;
}
