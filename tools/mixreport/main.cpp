// mixreport FULL.wav EFFECTS.wav TRACE: measures a recorded playthrough scene by scene.
// FULL is the game as heard, EFFECTS the same seeded run with the music files silent, TRACE
// the run's --trace lines (which scene starts at which frame). The music is what the
// effects-only run leaves out, so every 50 ms window splits into the two. For each scene it
// prints the median music level, and, over the windows that hold an effect and music, the
// median of the effect's peak over the music's RMS and the share of windows where it stands
// 6 dB or more above, with the margin that four windows in five reach (the fifth from the
// bottom); and the loudest peak of each scene and of the whole run.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kFramesPerGameFrame = 735;  // the recording follows the game's 1/60 s
constexpr std::size_t kWindow = kRate / 20;       // 50 ms
constexpr double kHeard = 0.01;   // an effect's peak from which a window holds it (-40 dBFS)
constexpr double kSilent = 1e-4;  // music quieter than this (-80 dBFS) is none
constexpr double kAbove = 6;      // dB

bool Read(const char* path, std::vector<float>& samples) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path, SFM_READ, &info);
  if (file == nullptr || info.channels != 2) {
    std::fprintf(stderr, "mixreport: cannot read %s as a stereo WAV\n", path);
    if (file != nullptr)
      sf_close(file);
    return false;
  }
  samples.resize(static_cast<std::size_t>(info.frames) * 2);
  sf_readf_float(file, samples.data(), info.frames);
  sf_close(file);
  return true;
}

struct Scene {
  std::string name;
  std::size_t first, last;  // frames of the recording, [first, last)
};

std::vector<Scene> Scenes(const char* path, std::size_t frames) {
  std::vector<Scene> scenes;
  std::ifstream trace(path);
  for (std::string line; std::getline(trace, line);) {
    std::istringstream words(line);
    std::string scene, name, frame;
    unsigned index = 0;
    unsigned long long at = 0;
    if (words >> scene >> index >> name >> frame >> at && scene == "scene" && frame == "frame") {
      if (!scenes.empty())
        scenes.back().last = at * kFramesPerGameFrame;
      scenes.push_back({name, at * kFramesPerGameFrame, frames});
    }
  }
  return scenes;
}

double Decibels(double level) {
  return 20 * std::log10(std::max(level, 1e-9));
}

// The value `fraction` of the way up the sorted values.
double Quantile(std::vector<double> values, double fraction) {
  if (values.empty())
    return NAN;
  const auto at = static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: mixreport FULL.wav EFFECTS.wav TRACE\n");
    return 2;
  }
  std::vector<float> full, effects;
  if (!Read(argv[1], full) || !Read(argv[2], effects))
    return 1;
  if (full.size() != effects.size()) {
    std::fprintf(stderr, "mixreport: the two recordings differ in length\n");
    return 1;
  }
  const std::size_t frames = full.size() / 2;
  std::printf("%-13s %7s %7s %7s %7s %7s %7s\n", "scene", "music", "peak", "windows", "median",
              "fifth", "share");
  double loudest = 0;
  for (const Scene& scene : Scenes(argv[3], frames)) {
    std::vector<double> music_levels, margins;
    std::size_t above = 0;
    double scene_peak = 0;
    for (std::size_t begin = scene.first; begin + kWindow <= scene.last; begin += kWindow) {
      double power = 0, effect_peak = 0;
      for (std::size_t i = 2 * begin; i < 2 * (begin + kWindow); ++i) {
        const double music = static_cast<double>(full[i]) - effects[i];
        power += music * music;
        effect_peak = std::max(effect_peak, static_cast<double>(std::fabs(effects[i])));
        scene_peak = std::max(scene_peak, static_cast<double>(std::fabs(full[i])));
      }
      const double rms = std::sqrt(power / (2 * kWindow));
      if (rms < kSilent)
        continue;
      music_levels.push_back(Decibels(rms));
      if (effect_peak < kHeard)
        continue;
      margins.push_back(Decibels(effect_peak) - Decibels(rms));
      above += margins.back() >= kAbove;
    }
    loudest = std::max(loudest, scene_peak);
    std::printf("%-13s %7.1f %7.1f %7zu %7.1f %7.1f %6.0f%%\n", scene.name.c_str(),
                Quantile(music_levels, 0.5), Decibels(scene_peak), margins.size(),
                Quantile(margins, 0.5), Quantile(margins, 0.2),
                margins.empty() ? NAN : 100.0 * above / margins.size());
  }
  std::printf("loudest peak %.2f dBFS\n", Decibels(loudest));
  return 0;
}
