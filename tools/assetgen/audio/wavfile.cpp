/*
 * Turns a track's separate float channels into one interleaved 16-bit buffer and hands it to
 * libsndfile in a single call. A failed open or a short count ends in an exception.
 */
#include "tools/assetgen/audio/wavfile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/audio/track.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {

void WavFile::Write(const std::string& path, const Track& track) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = track.Channels();
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr)
    throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));

  std::vector<std::int16_t> frames(track.Frames() * track.Channels());
  for (int c = 0; c < track.Channels(); ++c) {
    const std::vector<float>& channel = track.Channel(c);
    for (std::size_t i = 0; i < channel.size(); ++i) {
      // Scaling by 32767 keeps both ends in 16-bit range: 1.0 gives 32767, -1.0 gives -32767, and
      // 0.5 rounds to 16384.
      double value = std::clamp(static_cast<double>(channel[i]), -1.0, 1.0) * 32767.0;
      frames[i * track.Channels() + c] = static_cast<std::int16_t>(std::lround(value));
    }
  }
  sf_count_t written =
      sf_writef_short(file, frames.data(), static_cast<sf_count_t>(track.Frames()));
  // Closed before the count is checked, so the throw below leaves no open handle.
  sf_close(file);
  if (written != static_cast<sf_count_t>(track.Frames()))
    throw std::runtime_error("short write to " + path);
}

}  // namespace assetgen::audio
