#include "kit/sound/soundfile.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kit/utils/ofdatafile.h"

namespace {

// The game's longest loops are a few megabytes; a file many times that is not one of its
// sounds.
constexpr long long kMaxFileBytes = 64LL << 20;
// What one sound may hold once decoded, both channels together: 64 MB of 16-bit samples,
// over six minutes of stereo at 44.1 kHz. A header that claims more is refused before
// anything is set aside for it.
constexpr long long kMaxDecodedSamples = 32LL << 20;
constexpr int kMaxRate = 768000;

enum class Kind { kWav, kOgg, kOther };

// The game's sounds are WAV files, or their Ogg Vorbis copies. libsndfile reads whatever
// format it finds, whatever the file's name says, and its readers of the other formats are
// more than a data file needs (its Ogg reader leaks on a damaged file): the first bytes must
// say WAV before it sees any, and Ogg goes to libvorbisfile.
Kind kindOf(int fd, std::string& error) {
  unsigned char header[12] = {};
  const ssize_t got = pread(fd, header, sizeof header, 0);
  const bool riff = got == static_cast<ssize_t>(sizeof header) &&
                    (std::memcmp(header, "RIFF", 4) == 0 || std::memcmp(header, "RIFX", 4) == 0 ||
                     std::memcmp(header, "RF64", 4) == 0) &&
                    std::memcmp(header + 8, "WAVE", 4) == 0;
  if (riff)
    return Kind::kWav;
  if (got >= 4 && std::memcmp(header, "OggS", 4) == 0)
    return Kind::kOgg;
  static const struct {
    const char* magic;
    const char* name;
  } kOthers[] = {
      {"fLaC", "FLAC"},
      {"FORM", "AIFF"},
      {".snd", "AU"},
      {"caff", "CAF"},
  };
  error = "not a WAV file";
  for (const auto& other : kOthers) {
    if (got >= 4 && std::memcmp(header, other.magic, 4) == 0) {
      error += std::string(" (it is ") + other.name + ")";
    }
  }
  return Kind::kOther;
}

// The file a sound's name stands for: the WAV, or its Ogg Vorbis copy when only that is there.
std::string storedPath(const std::string& path) {
  const std::string wav = ".wav";
  if (path.size() <= wav.size() || path.compare(path.size() - wav.size(), wav.size(), wav) != 0)
    return path;
  const std::string ogg = path.substr(0, path.size() - wav.size()) + ".ogg";
  return ::access(path.c_str(), F_OK) != 0 && ::access(ogg.c_str(), F_OK) == 0 ? ogg : path;
}

// What a header claims, against what a sound may be; empty when it fits.
std::string claimsTooMuch(long long frames, int channels, int rate) {
  const long long kept = std::min(channels, 2);
  if (frames <= 0 || channels <= 0 || rate <= 0)
    return "it holds no audio";
  if (rate > kMaxRate)
    return "its header claims " + std::to_string(rate) + " samples a second";
  if (frames > kMaxDecodedSamples / kept) {
    return "its header claims " + std::to_string(frames) + " frames, more than the " +
           std::to_string(kMaxDecodedSamples / kept) + " a sound may hold";
  }
  return "";
}

// Bytes one sample takes in the file, for the codings that store every sample at one size;
// 0 for the compressed ones.
int bytesPerSample(int format) {
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
      return 1;
    case SF_FORMAT_PCM_16:
      return 2;
    case SF_FORMAT_PCM_24:
      return 3;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
      return 4;
    case SF_FORMAT_DOUBLE:
      return 8;
    default:
      return 0;
  }
}

// libsndfile quietly plays a WAV cut short as far as it goes; its data chunk still says how
// long the sound was meant to be. A file with more after the chunk (padding or further chunks)
// holds all it promises.
long long framesPastTheEnd(SNDFILE* file, const SF_INFO& info) {
  const int major = info.format & SF_FORMAT_TYPEMASK;
  const int sampleBytes = bytesPerSample(info.format);
  if ((major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) || sampleBytes == 0)
    return 0;
  SF_CHUNK_INFO wanted{};
  std::strcpy(wanted.id, "data");
  wanted.id_size = 4;
  SF_CHUNK_ITERATOR* chunk = sf_get_chunk_iterator(file, &wanted);
  SF_CHUNK_INFO data{};
  if (chunk == nullptr || sf_get_chunk_size(chunk, &data) != SF_ERR_NO_ERROR)
    return 0;
  const long long promised = data.datalen / (static_cast<long long>(sampleBytes) * info.channels);
  return std::max(0LL, promised - static_cast<long long>(info.frames));
}

// Every coding is read as floats of full scale 1 (16-bit samples come back exactly), so that
// a float file plays at the level it was made at and a sample beyond full scale clips
// instead of wrapping round. (libsndfile's own float-to-integer scaling reads the whole file
// for its peak first and plays a quiet file at full scale.)
short toShort(float sample) {
  return static_cast<short>(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L));
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path, std::string& error) {
  long long size = 0;
  const int fd = ofOpenDataFile(storedPath(path), kMaxFileBytes, size, error);
  if (fd < 0)
    return nullptr;
  const Kind kind = kindOf(fd, error);
  if (kind == Kind::kOther) {
    ::close(fd);
    return nullptr;
  }
  if (kind == Kind::kOgg) {
    std::unique_ptr<VorbisStream> vorbis = VorbisStream::open(fd, error);
    if (!vorbis)
      return nullptr;
    error = claimsTooMuch(vorbis->frames(), vorbis->channels(), vorbis->rate());
    return error.empty() ? std::unique_ptr<SoundFile>(new SoundFile(std::move(vorbis))) : nullptr;
  }
  SF_INFO info{};
  SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
  if (!file) {
    error = sf_strerror(nullptr);
    return nullptr;
  }
  error = claimsTooMuch(info.frames, info.channels, info.samplerate);
  if (error.empty())
    return std::unique_ptr<SoundFile>(new SoundFile(file, info, framesPastTheEnd(file, info)));
  sf_close(file);
  return nullptr;
}

SoundFile::SoundFile(SNDFILE* file, const SF_INFO& info, long long missingFrames)
    : file_(file),
      frames_(info.frames),
      rate_(info.samplerate),
      channels_(info.channels),
      missingFrames_(missingFrames) {}

SoundFile::SoundFile(std::unique_ptr<VorbisStream> vorbis)
    : vorbis_(std::move(vorbis)),
      frames_(vorbis_->frames()),
      rate_(vorbis_->rate()),
      channels_(vorbis_->channels()),
      missingFrames_(0) {}

SoundFile::~SoundFile() {
  if (file_)
    sf_close(file_);
}

long long SoundFile::readInterleaved(long long count) {
  if (vorbis_)
    return vorbis_->read(count, interleaved_);
  interleaved_.resize(static_cast<size_t>(count * channels_));
  return sf_readf_float(file_, interleaved_.data(), count);
}

long long SoundFile::read(long long count, std::vector<short>& left, std::vector<short>& right) {
  // A piece at a time, so that a file of hundreds of channels (only two of which are kept)
  // does not need a buffer of hundreds of times the chunk.
  constexpr long long kPieceSamples = 1 << 16;
  const long long piece = std::max<long long>(1, kPieceSamples / channels_);
  left.clear();
  right.clear();
  while (count > 0) {
    const long long want = std::min(count, piece);
    const long long got = readInterleaved(want);
    for (long long i = 0; i < got; ++i) {
      left.push_back(toShort(interleaved_[i * channels_]));
      if (!mono())
        right.push_back(toShort(interleaved_[i * channels_ + 1]));
    }
    if (got < want)
      break;
    count -= got;
  }
  return static_cast<long long>(left.size());
}

bool SoundFile::seek(long long frame) {
  return vorbis_ ? vorbis_->seek(frame) : sf_seek(file_, frame, SEEK_SET) >= 0;
}
