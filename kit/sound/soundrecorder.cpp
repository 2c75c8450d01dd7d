/*
 * Turns blocks of interleaved floats into little-endian 16-bit samples behind a 44-byte header.
 * open() writes the header, write() converts a block in block_, appends it and has writeSizes()
 * bring the header up to date, and close() commits the file. dataBytes_ carries the running total
 * from block to block. A failure in open() goes back to the caller through error; later ones go to
 * fail(), which abandons the file and reports them.
 */
#include "kit/sound/soundrecorder.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "kit/sound/sounddevice.h"
#include "kit/utils/oflog.h"
#include "kit/utils/ofoutputfailure.h"

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr std::size_t kHeaderBytes = 44;
// Where the two sizes stand in the header: the RIFF chunk's and the data chunk's.
constexpr long long kRiffSizeAt = 4;
constexpr long long kDataSizeAt = 40;
// What a stream says in both: its length is not known.
constexpr std::uint32_t kUnknownLength = 0xffffffff;

void PutLittleEndian(unsigned char* at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::vector<unsigned char> Header(std::uint32_t riffSize, std::uint32_t dataSize) {
  constexpr std::uint32_t kRate = SoundDevice::kRate;
  std::vector<unsigned char> header(kHeaderBytes);
  std::memcpy(&header[0], "RIFF", 4);
  PutLittleEndian(&header[4], riffSize, 4);
  std::memcpy(&header[8], "WAVEfmt ", 8);
  PutLittleEndian(&header[16], 16, 4);
  PutLittleEndian(&header[20], 1, 2);  // integer PCM
  PutLittleEndian(&header[22], kChannels, 2);
  PutLittleEndian(&header[24], kRate, 4);
  PutLittleEndian(&header[28], kRate * kChannels * kBytesPerSample, 4);
  PutLittleEndian(&header[32], kChannels * kBytesPerSample, 2);
  PutLittleEndian(&header[34], 8 * kBytesPerSample, 2);
  std::memcpy(&header[36], "data", 4);
  PutLittleEndian(&header[40], dataSize, 4);
  return header;
}

}  // namespace

SoundRecorder::~SoundRecorder() {
  close();
}

bool SoundRecorder::open(const std::string& path, std::string& error) {
  close();
  if (!file_.open(path, error))
    return false;
  // The RIFF size leaves out the chunk's own tag and size field, 8 bytes, so an empty recording
  // says 44 - 8 = 36 and 0.
  const std::vector<unsigned char> header =
      file_.canSeek() ? Header(kHeaderBytes - 8, 0) : Header(kUnknownLength, kUnknownLength);
  if (!file_.write(header.data(), header.size())) {
    error = std::strerror(errno);
    file_.abandon();
    return false;
  }
  path_ = path;
  dataBytes_ = 0;
  return true;
}

// stereo must hold at least 2 * frames floats: 735 frames are 1470 samples and 2940 bytes.
void SoundRecorder::write(const std::vector<float>& stereo, int frames) {
  if (!file_.isOpen())
    return;
  const std::size_t samples = std::size_t(frames) * kChannels;
  block_.resize(samples * kBytesPerSample);
  for (std::size_t i = 0; i < samples; ++i) {
    // Loud mixes clip instead of wrapping round.
    const float scaled = std::clamp(stereo[i] * 32767.0f, -32768.0f, 32767.0f);
    // -1.0 becomes -32767, which is 0x8001 as an unsigned value and is stored as the bytes 01 80.
    const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(scaled)));
    PutLittleEndian(&block_[i * kBytesPerSample], sample, kBytesPerSample);
  }
  if (!file_.write(block_.data(), block_.size())) {
    fail(std::strerror(errno));
    return;
  }
  // Counted only after the block is written, so that the header does not promise sound that is not
  // there.
  dataBytes_ += block_.size();
  if (!writeSizes())
    fail(std::strerror(errno));
}

void SoundRecorder::close() {
  if (!file_.isOpen())
    return;
  std::string error;
  if (!file_.commit(error))
    fail(error);
}

bool SoundRecorder::writeSizes() {
  if (!file_.canSeek())
    return true;
  // Past 4 GB (six and a half hours) the sizes say "unknown", as a stream's do.
  const std::uint64_t riff = dataBytes_ + kHeaderBytes - 8;
  unsigned char size[4];
  PutLittleEndian(size, riff > kUnknownLength ? kUnknownLength : std::uint32_t(riff), 4);
  if (!file_.writeAt(kRiffSizeAt, size, sizeof size))
    return false;
  // The RIFF size decides for both fields, so they turn to "unknown" together, even where the data
  // size alone, 36 bytes smaller, would still fit.
  PutLittleEndian(size, riff > kUnknownLength ? kUnknownLength : std::uint32_t(dataBytes_), 4);
  return file_.writeAt(kDataSizeAt, size, sizeof size);
}

void SoundRecorder::fail(const std::string& reason) {
  file_.abandon();
  ofReportOutputFailure("cannot record sound to \"" + ofQuoteForMessage(path_) + "\": " + reason);
}
