/*
 * Reads a SoundFile in chunks, gathers each channel in memory and hands it to OpenAL as a 16-bit
 * mono buffer. The SoundData then owns the buffer names and deletes them when its last shared_ptr
 * goes, so the OpenAL context must still be current at that point.
 */
#include "kit/sound/sounddata.h"

#include <algorithm>
#include <vector>

#include "kit/sound/soundfile.h"

namespace {

ALuint makeBuffer(const std::vector<short>& samples, int rate) {
  // Clears an older error, which the checks below would otherwise take for their own.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR)
    return 0;
  alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(short)), rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

}  // namespace

std::shared_ptr<const SoundData> SoundData::decode(SoundFile& file) {
  std::vector<short> left, right, chunkLeft, chunkRight;
  left.reserve(static_cast<size_t>(file.frames()));
  if (!file.mono())
    right.reserve(static_cast<size_t>(file.frames()));
  // Never past the frames the header claims (which the file's opening held to a budget): a
  // compressed stream may decode to more than it said.
  long long leftToRead = file.frames();
  // 100000 frames are read as 65536, then 34464; a file that ends early stops the loop by
  // returning 0.
  while (leftToRead > 0 && file.read(std::min(65536LL, leftToRead), chunkLeft, chunkRight) > 0) {
    leftToRead -= static_cast<long long>(chunkLeft.size());
    left.insert(left.end(), chunkLeft.begin(), chunkLeft.end());
    right.insert(right.end(), chunkRight.begin(), chunkRight.end());
  }
  if (left.empty())
    return nullptr;
  const ALuint leftBuffer = makeBuffer(left, file.rate());
  if (!leftBuffer)
    return nullptr;
  ALuint rightBuffer = 0;
  if (!file.mono()) {
    rightBuffer = makeBuffer(right, file.rate());
    if (!rightBuffer) {
      // No SoundData owns the left buffer yet, so it has to be freed here.
      alDeleteBuffers(1, &leftBuffer);
      return nullptr;
    }
  }
  return std::shared_ptr<const SoundData>(
      new SoundData(leftBuffer, rightBuffer, static_cast<long long>(left.size())));
}

SoundData::~SoundData() {
  alDeleteBuffers(1, &left_);
  if (right_)
    alDeleteBuffers(1, &right_);
}
