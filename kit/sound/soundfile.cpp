#include "kit/sound/soundfile.h"

#include <algorithm>

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path, std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    error = sf_strerror(nullptr);
    return nullptr;
  }
  if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0) {
    sf_close(file);
    error = "it holds no audio";
    return nullptr;
  }
  // Float files come back as full-scale 16-bit samples rather than as tiny integers.
  sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  return std::unique_ptr<SoundFile>(new SoundFile(file, info));
}

SoundFile::SoundFile(SNDFILE* file, const SF_INFO& info)
    : file_(file), frames_(info.frames), rate_(info.samplerate), channels_(info.channels) {}

SoundFile::~SoundFile() { sf_close(file_); }

long long SoundFile::read(long long count, std::vector<short>& left, std::vector<short>& right) {
  // A piece at a time, so that a file of hundreds of channels (only two of which are kept)
  // does not need a buffer of hundreds of times the chunk.
  constexpr long long kPieceSamples = 1 << 16;
  const long long piece = std::max<long long>(1, kPieceSamples / channels_);
  left.clear();
  right.clear();
  while (count > 0) {
    const long long want = std::min(count, piece);
    interleaved_.resize(static_cast<size_t>(want * channels_));
    const sf_count_t got = sf_readf_short(file_, interleaved_.data(), want);
    for (sf_count_t i = 0; i < got; ++i) {
      left.push_back(interleaved_[i * channels_]);
      if (!mono()) right.push_back(interleaved_[i * channels_ + 1]);
    }
    if (got < want) break;
    count -= got;
  }
  return static_cast<long long>(left.size());
}

bool SoundFile::seek(long long frame) { return sf_seek(file_, frame, SEEK_SET) >= 0; }
