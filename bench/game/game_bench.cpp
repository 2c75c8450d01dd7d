// The whole game as a player meets it, on this machine's GL under the game's own window
// (with the smooth edges main.cpp asks for), the bot playing with the fixed clock and no frame
// cap.
//
// EmptyFrame is the baseline: a frame of the same window that only clears, with smooth edges asked
// for and without (the window is the same plain one either way). Playthrough plays the game from
// the introduction to the ending's "n" and reports, for each slot, the 99th percentile and the
// worst frame (the page turns apart), the share of a frame the game itself spends in update and
// draw, the extra work of each scene change in frames of 1/60 s, and the peak resident memory.
// ColdStart is a fresh process up to its first frame on screen: the exec and library loading of the
// real binary (timed by running it with --help) plus window, sounds, first scene and the first two
// frames, timed in a forked child that has not touched the window system yet. The loop shows a
// frame once the next one has updated, so the second frame's drawing counts too: a little more than
// the first frame's showing. It also gives the resident memory of the bare window: the floor the GL
// driver sets before the game loads anything.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/veltrane.h"
#include "autoplay/autoplay.h"
#include "kit/app/ofmainloop.h"
#include "kit/of.h"
#include "parameters/constants.h"
#include "timedapp.h"

extern char** environ;

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// CPU time of every thread of this process so far.
double ProcessCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (double value : values)
    sum += value;
  return values.empty() ? 0 : sum / double(values.size());
}

bool OpenGameWindow(int samples) {
  ofSetupPlatform();
  ofRunOptions options;
  options.fixedClock = true;
  options.uncapped = true;
  ofSetRunOptions(options);
  ofSetDataPathRoot(VELTRANE_DATA_DIR);
  ofAppGlutWindow window;
  window.setDisplayString("rgba double depth alpha samples>=" + std::to_string(samples));
  return ofSetupOpenGL(&window, window_width, window_height, OF_WINDOW);
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const std::size_t index =
      std::min(values.size() - 1, std::size_t(fraction * double(values.size())));
  return values[index];
}

double Worst(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Resident memory of this process in MB, split the way that tells the game's own share from
// the libraries' (the software rasteriser maps all of LLVM, for one).
struct Memory {
  double resident = 0;
  double anonymous = 0;
  double file = 0;
  // What malloc has handed out: the game's pictures, sounds and worlds, and the GL driver's
  // copies of textures and buffers when the driver runs on the CPU.
  double heap = 0;

  static Memory Now() {
    Memory now;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      const auto field = [&line](const char* name, double& value) {
        const std::string prefix = std::string(name) + ":";
        if (line.rfind(prefix, 0) == 0)
          value = std::stod(line.substr(prefix.size())) / 1024.0;
      };
      field("VmRSS", now.resident);
      field("RssAnon", now.anonymous);
      field("RssFile", now.file);
    }
    const struct mallinfo2 info = mallinfo2();
    now.heap = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    return now;
  }

  void KeepPeaks(const Memory& other) {
    resident = std::max(resident, other.resident);
    anonymous = std::max(anonymous, other.anonymous);
    file = std::max(file, other.file);
    heap = std::max(heap, other.heap);
  }
};

double ProcStatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0)
      return std::stod(line.substr(field.size() + 1)) / 1024.0;
  }
  return 0;
}

class EmptyApp : public ofBaseApp {
 public:
  void draw() override { ofBackground(0); }
};

void EmptyFrame(benchmark::State& state) {
  if (!OpenGameWindow(int(state.range(0)))) {
    state.SkipWithError("no window");
    return;
  }
  ofMainLoop loop(new EmptyApp);
  if (!loop.start()) {
    state.SkipWithError("the loop did not start");
    return;
  }
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = Clock::now();
    loop.frame();
    frames.push_back(MillisecondsSince(start));
    state.SetIterationTime(frames.back() / 1000.0);
  }
  loop.finish();
  state.counters["median_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
}

void Playthrough(benchmark::State& state) {
  for (auto _ : state) {
    if (!OpenGameWindow(4)) {
      state.SkipWithError("no window");
      return;
    }
    ofSeedRandom(1);
    // The peak from here on is the playthrough's.
    std::ofstream("/proc/self/clear_refs") << "5";
    std::vector<TimedApp::Frame> frames;
    auto* game = new Veltrane(Veltrane::Config());
    Autoplay bot(*game, false);
    ofMainLoop loop(new TimedApp(game, frames));
    const auto start = Clock::now();
    Memory peaks;
    double peak_resident = 0;
    unsigned peak_slot = 0;
    if (loop.start()) {
      for (bool more = true; more;) {
        const auto frame_start = Clock::now();
        const double cpu_start = ProcessCpuMilliseconds();
        more = loop.frame();
        if (!frames.empty()) {
          frames.back().frame_ms = MillisecondsSince(frame_start);
          frames.back().cpu_ms = ProcessCpuMilliseconds() - cpu_start;
        }
        // Sampled outside the timed frame, often enough to see each scene's peak.
        if (frames.size() % 30 == 0 || (!frames.empty() && frames.back().scene_started)) {
          const Memory now = Memory::Now();
          peaks.KeepPeaks(now);
          if (now.resident > peak_resident) {
            peak_resident = now.resident;
            peak_slot = frames.empty() ? 0 : frames.back().slot;
          }
        }
      }
    }
    const double peak_mb = ProcStatusMegabytes("VmHWM");
    loop.finish();
    state.SetIterationTime(MillisecondsSince(start) / 1000.0);

    std::map<unsigned, std::vector<double>> by_slot;
    std::map<unsigned, std::vector<double>> update_by_slot;
    std::map<unsigned, std::vector<double>> draw_by_slot;
    std::map<unsigned, std::vector<double>> cpu_by_slot;
    std::vector<double> page_turn;
    std::vector<double> page_turn_cpu;
    std::vector<double> change_frames;
    std::vector<double> recent;
    for (const TimedApp::Frame& frame : frames) {
      if (frame.scene_started) {
        // Work beyond the frames just before it, in frames of 1/60 s.
        const double normal = Percentile(recent, 0.5);
        change_frames.push_back((frame.frame_ms - normal) / kFrameBudgetMs);
        state.counters["change_to_s" + std::to_string(frame.slot) + "_frames"] =
            change_frames.back();
        recent.clear();
      } else if (frame.turning_page) {
        page_turn.push_back(frame.frame_ms);
        page_turn_cpu.push_back(frame.cpu_ms);
      } else {
        cpu_by_slot[frame.slot].push_back(frame.cpu_ms);
        by_slot[frame.slot].push_back(frame.frame_ms);
        update_by_slot[frame.slot].push_back(frame.update_ms);
        draw_by_slot[frame.slot].push_back(frame.draw_ms);
        recent.push_back(frame.frame_ms);
        if (recent.size() > 60)
          recent.erase(recent.begin());
      }
    }
    for (const auto& [slot, times] : by_slot) {
      const std::string name = "s" + std::to_string(slot) + "_";
      state.counters[name + "p50_ms"] = Percentile(times, 0.5);
      state.counters[name + "p99_ms"] = Percentile(times, 0.99);
      state.counters[name + "worst_ms"] = Worst(times);
      state.counters[name + "frames"] = double(times.size());
      // How much of a slow frame is the game's own update and draw (the rest is the
      // batch flush, the rasteriser and the swap).
      state.counters[name + "update_p99_ms"] = Percentile(update_by_slot[slot], 0.99);
      state.counters[name + "draw_p99_ms"] = Percentile(draw_by_slot[slot], 0.99);
      state.counters[name + "cpu_ms"] = Mean(cpu_by_slot[slot]);
    }
    state.counters["turn_p50_ms"] = Percentile(page_turn, 0.5);
    state.counters["turn_p99_ms"] = Percentile(page_turn, 0.99);
    state.counters["turn_worst_ms"] = Worst(page_turn);
    state.counters["turn_cpu_ms"] = Mean(page_turn_cpu);
    state.counters["change_worst_frames"] = Worst(change_frames);
    state.counters["change_median_frames"] = Percentile(change_frames, 0.5);
    state.counters["changes"] = double(change_frames.size());
    state.counters["frames"] = double(frames.size());
    state.counters["peak_rss_mb"] = peak_mb;
    state.counters["peak_anon_mb"] = peaks.anonymous;
    state.counters["peak_file_mb"] = peaks.file;
    state.counters["peak_heap_mb"] = peaks.heap;
    state.counters["peak_slot"] = peak_slot;
  }
}

// Exec, dynamic linking and static set-up of the real binary, which --help stops right after.
double ExecMilliseconds() {
  const std::string binary =
      (std::filesystem::path(VELTRANE_DATA_DIR).parent_path() / "veltrane").string();
  std::string help = "--help";
  char* argv[] = {const_cast<char*>(binary.c_str()), help.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, binary.c_str(), &actions, nullptr, argv, environ) != 0)
    return -1;
  int status = 0;
  waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return MillisecondsSince(start);
}

// Window, game, setup (every sound, the first scene) and the first frame, in a fresh child:
// the milliseconds each took, and the memory of the open window before the game loads
// anything (the GL driver's own share, with the libraries and this process).
struct FirstFrame {
  double window_ms = -1;
  double setup_ms = -1;
  double frame_ms = -1;
  Memory window_memory;
  double Total() const { return window_ms + setup_ms + frame_ms; }
};

FirstFrame FirstFrameMilliseconds() {
  FirstFrame times;
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0)
    return times;
  const pid_t child = fork();
  if (child == 0) {
    auto start = Clock::now();
    if (OpenGameWindow(4)) {
      times.window_ms = MillisecondsSince(start);
      times.window_memory = Memory::Now();
      start = Clock::now();
      ofMainLoop loop(new Veltrane(Veltrane::Config()));
      if (loop.start()) {
        times.setup_ms = MillisecondsSince(start);
        start = Clock::now();
        // The first frame is on screen once the second has updated.
        if (loop.frame() && loop.frame())
          times.frame_ms = MillisecondsSince(start);
      }
    }
    if (write(pipe_ends[1], &times, sizeof times) != sizeof times)
      _exit(1);
    _exit(0);
  }
  close(pipe_ends[1]);
  if (read(pipe_ends[0], &times, sizeof times) != sizeof times)
    times = FirstFrame();
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return times;
}

void ColdStart(benchmark::State& state) {
  std::vector<double> exec, window, setup, frame, total;
  Memory window_memory;
  for (auto _ : state) {
    exec.push_back(ExecMilliseconds());
    const FirstFrame times = FirstFrameMilliseconds();
    if (exec.back() < 0 || times.frame_ms < 0) {
      state.SkipWithError("the child did not start");
      return;
    }
    window.push_back(times.window_ms);
    setup.push_back(times.setup_ms);
    frame.push_back(times.frame_ms);
    window_memory = times.window_memory;
    total.push_back(exec.back() + times.Total());
    state.SetIterationTime(total.back() / 1000.0);
  }
  state.counters["exec_ms"] = Percentile(exec, 0.5);
  state.counters["window_ms"] = Percentile(window, 0.5);
  state.counters["setup_ms"] = Percentile(setup, 0.5);
  state.counters["first_frame_ms"] = Percentile(frame, 0.5);
  state.counters["cold_start_ms"] = Percentile(total, 0.5);
  state.counters["window_rss_mb"] = window_memory.resident;
  state.counters["window_anon_mb"] = window_memory.anonymous;
  state.counters["window_file_mb"] = window_memory.file;
}

}  // namespace

// First, before this process has opened a window of its own.
BENCHMARK(ColdStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Playthrough)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(EmptyFrame)
    ->ArgName("samples")
    ->Arg(4)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
