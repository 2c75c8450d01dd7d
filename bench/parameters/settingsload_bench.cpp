// Pressing load on a settings file of many entries: each load must take well under a frame
// however large the file, growing with its size, not its square. Each size reports its
// time per load and its ratio against loading the 46 entries the game itself saves,
// measured in the same run; the entries past the 46 repeat the game's names, so every one
// is looked up.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "parameters/parameter.h"
#include "settings/settingspanels.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> SliderNames() {
  std::vector<std::string> names;
  for (Parameter<float>* parameter : Parameter<float>::GetParameters()) {
    names.push_back(parameter->GetName());
  }
  for (Parameter<int>* parameter : Parameter<int>::GetParameters()) {
    names.push_back(parameter->GetName());
  }
  return names;
}

// A settings file of count entries, the sliders' names in turn, with values in range.
std::string WriteSettings(int count) {
  const std::vector<std::string> names = SliderNames();
  const std::string path =
      (fs::temp_directory_path() / ("veltrane-bench-settings-" + std::to_string(count) + ".xml"))
          .string();
  std::ofstream out(path);
  out << "<parameters>\n";
  for (int i = 0; i < count; ++i) {
    const std::string& name = names[std::size_t(i) % names.size()];
    out << "  <parameter name=\"" << name << "\">" << (i % 2 ? "1" : "2") << "</parameter>\n";
  }
  out << "</parameters>\n";
  return path;
}

// Standard error goes nowhere while loads run: a file of repeated names says so each time.
class QuietErrors {
 public:
  QuietErrors() : saved(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    close(null);
  }
  ~QuietErrors() {
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
  }

 private:
  int saved;
};

double SecondsPerLoad(SettingsPanels& panels, int loads) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < loads; ++i)
    panels.Load();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / loads;
}

void BM_SettingsLoad(benchmark::State& state) {
  const int count = int(state.range(0));
  const std::string baseline_file = WriteSettings(int(SliderNames().size()));
  const std::string file = WriteSettings(count);
  SettingsPanels baseline, panels;
  baseline.Setup(baseline_file);
  panels.Setup(file);
  QuietErrors quiet;
  const double baseline_seconds = SecondsPerLoad(baseline, 200);
  double seconds = 0;
  std::int64_t loads = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(panels.Load());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++loads;
  }
  state.counters["load_ms"] = 1000 * seconds / double(loads);
  state.counters["ratio_to_46"] = seconds / double(loads) / baseline_seconds;
  state.counters["frame_ms"] = 1000.0 / 60;
  fs::remove(baseline_file);
  fs::remove(file);
}
BENCHMARK(BM_SettingsLoad)
    ->Arg(46)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
