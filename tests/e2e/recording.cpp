/*
 * Loads a whole sound file into memory with libsndfile and measures the root mean square level
 * over a span of game frames, pooling every channel into one figure.
 */
#include "e2e/recording.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

Recording Recording::Read(const std::string& path) {
  Recording recording;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr)
    return recording;
  recording.channels = info.channels;
  recording.samples.resize(std::size_t(info.frames * info.channels));
  sf_readf_float(file, recording.samples.data(), info.frames);
  sf_close(file);
  return recording;
}

double Recording::Rms(long first, long last) const {
  const std::size_t begin = std::size_t(first * kSamplesPerFrame * channels);
  // A span reaching past the recording is cut to the samples read; one wholly past it, or an empty
  // recording, leaves nothing to sum and gives 0.
  const std::size_t end = std::min(samples.size(), std::size_t(last * kSamplesPerFrame * channels));
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i)
    sum += double(samples[i]) * samples[i];
  return end > begin ? std::sqrt(sum / double(end - begin)) : 0;
}
