// How soon a sound is heard after play(), and what play() costs the frame thread.
//
// recordedPlay mixes through the loopback device, one frame (735 samples) per update as
// when recording: play(), update, stop(), update. Its counter latency_ms is the time from
// the start of the frame in which play() was called to the first non-zero sample of the
// mix; the time per iteration is set against recordedFrame, the same two updates with no
// play. On a real device the sound also waits for OpenAL's next mixing period and then
// passes its output buffer: devicePlay reports that as device_latency_ms, and times
// play() + stop() on the device.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <sndfile.h>

#include "kit/app/ofplatform.h"
#include "kit/sound/sound.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerUpdate = 735;

std::string benchFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("bench_sound_" + name)).string();
}

// A 441 Hz cosine: its very first sample is loud, so the first non-zero sample of the mix
// is where the sound begins.
std::string tone() {
  const std::string path = benchFile("tone.wav");
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  std::vector<short> samples(kRate / 10);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] =
        static_cast<short>(std::lround(16000.0 * std::cos(2.0 * M_PI * 441.0 * i / kRate)));
  }
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
  return path;
}

std::vector<float> readLeft(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  std::vector<float> frames(static_cast<size_t>(info.frames * info.channels));
  if (file) {
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
  }
  std::vector<float> left(static_cast<size_t>(info.frames));
  for (size_t i = 0; i < left.size(); ++i)
    left[i] = frames[i * info.channels];
  return left;
}

void recordedPlay(benchmark::State& state) {
  const bool stream = state.range(0) != 0;
  const std::string sound = tone();
  const std::string mix = benchFile("mix.wav");
  ofSoundRecordTo(mix);
  ofSoundPlayer player;
  if (!player.loadSound(sound, stream)) {
    state.SkipWithError("cannot load the tone");
    return;
  }
  for (auto _ : state) {
    player.play();
    ofSoundUpdate();
    player.stop();
    ofSoundUpdate();
  }
  ofSoundShutdown();
  const std::vector<float> left = readLeft(mix);
  double total = 0.0;
  double worst = 0.0;
  long long plays = 0;
  for (size_t block = 0; block + kFramesPerUpdate <= left.size(); block += 2 * kFramesPerUpdate) {
    size_t first = block;
    while (first < left.size() && left[first] == 0.0f)
      ++first;
    const double ms = 1000.0 * static_cast<double>(first - block) / kRate;
    total += ms;
    worst = std::max(worst, ms);
    ++plays;
  }
  std::filesystem::remove(mix);
  std::filesystem::remove(sound);
  state.counters["latency_ms"] = plays ? total / static_cast<double>(plays) : 0.0;
  state.counters["worst_latency_ms"] = worst;
}

void recordedFrame(benchmark::State& state) {
  const std::string mix = benchFile("empty.wav");
  ofSoundRecordTo(mix);
  for (auto _ : state) {
    ofSoundUpdate();
    ofSoundUpdate();
  }
  ofSoundShutdown();
  std::filesystem::remove(mix);
}

void devicePlay(benchmark::State& state) {
  const bool stream = state.range(0) != 0;
  const std::string sound = tone();
  ofSoundPlayer player;
  if (!player.loadSound(sound, stream)) {
    state.SkipWithError("cannot load the tone");
    return;
  }
  for (auto _ : state) {
    player.play();
    player.stop();
  }
  state.counters["device_latency_ms"] = 1000.0 * ofSoundGetLatencyFrames() / kRate;
  ofSoundShutdown();
  std::filesystem::remove(sound);
}

}  // namespace

BENCHMARK(recordedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(recordedPlay)->ArgName("stream")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(devicePlay)->ArgName("stream")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// OpenAL's mixing period, and so device_latency_ms, is the game's only once the platform is
// set up, before the first sound.
int main(int argc, char** argv) {
  ofSetupPlatform();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
