// The real game from the first match on, played by its bot: the bot plays
// the match to its end with the arrow keys alone, and the same seed plays it
// frame for frame the same way.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/of.h"

namespace {

namespace fs = std::filesystem;

// Play puts these before a test's own arguments, so both tests start in the same slot with the
// same seed.
constexpr const char* kMatch = "--scene 2 --autoplay --fixed-clock --uncapped --seed 1 --trace --mute --no-draw";

std::vector<std::string> Lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class FirstMatchRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp before folder is set; the test body does not run, but TearDown
    // still does, with an empty path.
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display: run under xvfb-run";
    folder = fs::temp_directory_path() / ("veltrane-scene1-e2e-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the game with the match's flags; its standard error goes to err_file.
  int Play(const std::string& arguments, const fs::path& err_file) {
    // The assignment in front of the binary sets the variable for that one command only. The shell
    // sends standard error to err_file, which is where the trace is read from.
    const std::string command = std::string("ALSOFT_DRIVERS=null ") + VELTRANE_BINARY + " " + kMatch + " " +
                                arguments + " >/dev/null 2>" + err_file.string();
    const int code = std::system(command.c_str());
    // A command that did not exit normally gives -1, so a check against 0 fails for it too.
    return WIFEXITED(code) ? WEXITSTATUS(code) : -1;
  }

  fs::path folder;
};

TEST_F(FirstMatchRun, BotPlaysTheMatchToTheChapterCardWithArrowKeysAlone) {
  const fs::path err = folder / "err.txt";
  const fs::path keys = folder / "keys.txt";
  ASSERT_EQ(Play("--frames 8000 --record " + keys.string(), err), 0);

  std::vector<std::string> trace;
  // Other output on standard error is dropped here, so the indexes below count scene changes only.
  for (const std::string& line : Lines(err)) {
    if (line.rfind("scene ", 0) == 0) trace.push_back(line);
  }
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[0], "scene 2 scene1 frame 0");
  long long end = -1;
  ASSERT_EQ(std::sscanf(trace[1].c_str(), "scene 3 chapter1 frame %lld", &end), 1) << trace[1];
  EXPECT_GT(end, 3000) << "the lines, the rally, the turn and the title take their time";

  int presses = 0;
  for (const std::string& line : Lines(keys)) {
    long long frame = 0;
    int code = 0;
    char state[8] = {};
    // Lines of another form are skipped, and so are keys from the frame of the chapter card on,
    // since only the match itself is judged. The width 7 leaves room for the terminator in state.
    if (std::sscanf(line.c_str(), "%lld key %d %7s", &frame, &code, state) != 3 || frame >= end) continue;
    EXPECT_TRUE(code == OF_KEY_LEFT || code == OF_KEY_RIGHT) << line;
    // Releases must be arrow keys too, but only "down" lines count as presses.
    presses += std::string(state) == "down";
  }
  EXPECT_GT(presses, 10) << "the bot steered";
}

TEST_F(FirstMatchRun, SameSeedPlaysTheSameFrames) {
  // Upside down with the ball on the ceiling, and with the title coming in.
  const long long frames[] = {4000, 5000};
  std::vector<std::thread> runs;
  int status[2] = {-1, -1};
  for (int run = 0; run < 2; ++run) {
    // Play blocks until its game ends, so a thread for each lets the two run side by side. The run
    // number is captured by value because the loop changes it; it gives each thread its own status
    // element and file names.
    runs.emplace_back([&, run] {
      // The trace numbers frames from 0, so 5001 frames are needed to reach number 5000.
      std::string shots = "--frames 5001";
      for (long long f : frames) {
        const fs::path shot = folder / (std::to_string(run) + "-" + std::to_string(f) + ".png");
        shots += " --screenshot " + std::to_string(f) + ":" + shot.string();
      }
      status[run] = Play(shots, folder / ("err" + std::to_string(run) + ".txt"));
    });
  }
  // Both games must have ended before their statuses and pictures are read.
  for (std::thread& run : runs) run.join();
  ASSERT_EQ(status[0], 0);
  ASSERT_EQ(status[1], 0);

  std::vector<ofImage> first;
  for (long long f : frames) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    ofImage a, b;
    ASSERT_TRUE(a.loadImage((folder / ("0-" + std::to_string(f) + ".png")).string()));
    ASSERT_TRUE(b.loadImage((folder / ("1-" + std::to_string(f) + ".png")).string()));
    ASSERT_EQ(a.getWidth(), b.getWidth());
    ASSERT_EQ(a.getHeight(), b.getHeight());
    int differing = 0;
    for (int y = 0; y < a.getHeight(); ++y) {
      for (int x = 0; x < a.getWidth(); ++x) differing += a.getColor(x, y) != b.getColor(x, y);
    }
    EXPECT_EQ(differing, 0);
    first.push_back(a);
  }
  // Two runs frozen on one picture would pass the comparison above, so frames 4000 and 5000 of the
  // first run must also differ. Every fourth pixel in each direction is enough, a sixteenth of the
  // picture.
  int changed = 0;
  for (int y = 0; y < first[0].getHeight(); y += 4) {
    for (int x = 0; x < first[0].getWidth(); x += 4) changed += first[0].getColor(x, y) != first[1].getColor(x, y);
  }
  EXPECT_GT(changed, 100) << "the match went on between the two frames";
}

}  // namespace
