// The display server goes away under a running game (killed, or the session ends): the game
// is gone within two seconds, with one line and status 1, instead of spinning on the dead
// connection. The game runs on an Xvfb of the test's own, which the test kills.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "e2e/gameprocess.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// An Xvfb on a display number it picks itself; stopped with the object.
class OwnDisplay {
 public:
  OwnDisplay() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
      return;
    const std::string fd = std::to_string(pipe_ends[1]);
    std::vector<std::string> words = {"Xvfb", "-displayfd",  fd,          "-screen",
                                      "0",    "1280x800x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& word : words)
      argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&server, argv[0], &actions, nullptr, argv.data(), environ) != 0)
      server = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    // Xvfb writes the number once it takes clients.
    pollfd ready{pipe_ends[0], POLLIN, 0};
    char text[16] = {};
    if (server > 0 && poll(&ready, 1, 10000) == 1 &&
        read(pipe_ends[0], text, sizeof text - 1) > 0) {
      name = ":" + std::to_string(std::stoi(text));
    }
    close(pipe_ends[0]);
  }
  ~OwnDisplay() { Kill(); }

  const std::string& Name() const { return name; }
  void Kill() {
    if (server <= 0)
      return;
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    server = 0;
  }

 private:
  pid_t server = 0;
  std::string name;
};

TEST(LostDisplay, TheGameEndsAtOnceWithOneLineAndStatusOne) {
  OwnDisplay display;
  if (display.Name().empty())
    GTEST_SKIP() << "no Xvfb to start";
  GameProcess game;
  game.Set("DISPLAY", display.Name()).Set("LP_NUM_THREADS", "2");
  // A game that hangs instead is ended after ten seconds, and fails the test.
  game.Through({"timeout", "-s", "KILL", "10"});
  Clock::time_point lost;
  game.StopWhen([&](const std::string& line) {
    if (line.rfind("scene ", 0) != 0)
      return false;
    display.Kill();
    lost = Clock::now();
    return false;
  });

  const GameProcess::Output run =
      game.Run({"--scene", "8", "--autoplay", "--fixed-clock", "--mute", "--trace"});
  const double seconds = std::chrono::duration<double>(Clock::now() - lost).count();

  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_LT(seconds, 2.0) << run.err;
  std::vector<std::string> messages;
  for (const std::string& line : GameProcess::Lines(run.err)) {
    if (line.rfind("scene ", 0) != 0)
      messages.push_back(line);
  }
  ASSERT_EQ(messages.size(), 1u) << run.err;
  EXPECT_NE(messages[0].find("display"), std::string::npos) << messages[0];
}

}  // namespace
