/*
 * Makes the tests' input files and reads their recordings back. The tone writers compute samples
 * as doubles and hand them to libsndfile as 16-bit, float or Vorbis data, while the byte functions
 * copy files raw for tests that damage them. A recording is loaded whole into floats, from which
 * its rms and peak are taken. The fixture's teardown resets the sound system's global state after
 * each test.
 */
#include "soundfixtures.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sndfile.h>

#include "kit/sound/sound.h"

namespace soundtest {

namespace {

// A new sound file at the test rate in that format (SF_FORMAT_WAV | SF_FORMAT_PCM_16, ...).
SNDFILE* createSound(const std::string& path, int channels, int format) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // Failure throws, so a test stops here instead of running on without its file. Otherwise the
  // caller owns the handle and must sf_close it, which also completes the file.
  if (!file)
    throw std::runtime_error("cannot write " + path);
  return file;
}

// A new WAV file with samples of that coding (SF_FORMAT_PCM_16, ...).
SNDFILE* createWav(const std::string& path, int channels, int coding) {
  return createSound(path, channels, SF_FORMAT_WAV | coding);
}

void writeSamples(const std::string& path, const std::vector<short>& interleaved, int channels) {
  SNDFILE* file = createWav(path, channels, SF_FORMAT_PCM_16);
  sf_writef_short(file, interleaved.data(), static_cast<sf_count_t>(interleaved.size() / channels));
  sf_close(file);
}

// Frame i of a sine.
double sine(long long i, double frequency, double amplitude) {
  // At 441 Hz a period is 100 frames, so frame 25 is the crest and returns the amplitude itself.
  return amplitude * std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / kRate);
}

short sample(double value) {
  // Scaling by 32767 lets full scale fit a short: 0.5 becomes 16384 and 1.0 becomes 32767. Values
  // must stay within -1 to 1; louder tones go through writeFloatTone.
  return static_cast<short>(std::lround(value * 32767.0));
}

// The tone's samples, interleaved; with two channels the right one at half the amplitude.
std::vector<double> toneSamples(long long frames, double frequency, double amplitude,
                                int channels) {
  std::vector<double> interleaved;
  for (long long i = 0; i < frames; ++i) {
    const double value = sine(i, frequency, amplitude);
    for (int c = 0; c < channels; ++c)
      interleaved.push_back(c == 1 ? value / 2.0 : value);
  }
  return interleaved;
}

}  // namespace

void writeTone(const std::string& path, long long frames, double frequency, double amplitude,
               int channels) {
  std::vector<short> interleaved;
  for (double value : toneSamples(frames, frequency, amplitude, channels))
    interleaved.push_back(sample(value));
  writeSamples(path, interleaved, channels);
}

void writeOggTone(const std::string& path, long long frames, double frequency, double amplitude,
                  int channels) {
  const std::vector<double> tone = toneSamples(frames, frequency, amplitude, channels);
  const std::vector<float> interleaved(tone.begin(), tone.end());
  SNDFILE* file = createSound(path, channels, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  sf_writef_float(file, interleaved.data(), frames);
  sf_close(file);
}

void writeFloatTone(const std::string& path, long long frames, double frequency, double amplitude) {
  std::vector<float> samples;
  for (long long i = 0; i < frames; ++i)
    samples.push_back(static_cast<float>(sine(i, frequency, amplitude)));
  SNDFILE* file = createWav(path, 1, SF_FORMAT_FLOAT);
  sf_writef_float(file, samples.data(), frames);
  sf_close(file);
}

void writeClick(const std::string& path, double amplitude) {
  std::vector<short> samples;
  const int frames = kRate / 20;
  for (int i = 0; i < frames; ++i) {
    const double fade = 1.0 - static_cast<double>(i) / frames;
    samples.push_back(sample(amplitude * fade * std::sin(2.0 * M_PI * 1000.0 * i / kRate)));
  }
  writeSamples(path, samples, 1);
}

void writeBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // caller opens it. The string's length counts, so zero bytes are written too.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double Recording::rms(int channel, long long first, long long count) const {
  double sum = 0.0;
  // at() does not check its index, so the range must lie within the recording, and count must be
  // above zero for the mean.
  for (long long i = first; i < first + count; ++i)
    sum += static_cast<double>(at(i, channel)) * at(i, channel);
  return std::sqrt(sum / static_cast<double>(count));
}

double Recording::peak(long long first, long long count) const {
  double most = 0.0;
  for (long long i = first; i < first + count; ++i) {
    for (int c = 0; c < channels; ++c)
      most = std::max(most, std::fabs(static_cast<double>(at(i, c))));
  }
  return most;
}

Recording readRecording(const std::string& path) {
  // libsndfile wants the format zeroed before it opens a file for reading, which the braces do.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  Recording recording;
  // A file that does not open gives a recording with zero channels and frames.
  if (!file)
    return recording;
  recording.channels = info.channels;
  recording.rate = info.samplerate;
  recording.frames = info.frames;
  recording.samples.resize(static_cast<size_t>(info.frames * info.channels));
  sf_readf_float(file, recording.samples.data(), info.frames);
  sf_close(file);
  return recording;
}

void SoundTest::TearDown() {
  // Shutting down first closes any recording before the test's folder is removed.
  ofSoundShutdown();
  ofSoundSetDeviceName("");
  ofSoundSetMute(false);
}

}  // namespace soundtest
