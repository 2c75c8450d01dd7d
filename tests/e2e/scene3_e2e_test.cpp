// The real game from the ten opponents on, played by the bot: it beats all
// ten by itself and the game moves on to the next chapter card.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Frames the bot may take for the whole match: several times what it needs.
constexpr int kFrameLimit = 30000;

struct MatchRun {
  std::vector<std::string> trace;  // the "scene ..." lines up to the next chapter
  bool reached_next_chapter = false;
};

// Starts the game with its standard error on a pipe and stops it as soon as
// the trace shows the next chapter card (or the game ends by itself).
MatchRun PlayMatch(unsigned seed) {
  MatchRun run;
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  const std::vector<std::string> arguments = {
      VELTRANE_BINARY, "--scene", "4", "--autoplay", "--fixed-clock", "--uncapped", "--mute", "--trace", "--no-draw",
      "--seed", std::to_string(seed), "--frames", std::to_string(kFrameLimit)};
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  setenv("ALSOFT_DRIVERS", "null", 1);
  pid_t game = 0;
  const int spawned = posix_spawn(&game, VELTRANE_BINARY, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  if (spawned != 0) {
    close(pipe_ends[0]);
    return run;
  }
  FILE* errors = fdopen(pipe_ends[0], "r");
  char line[512];
  while (fgets(line, sizeof line, errors) != nullptr) {
    const std::string text(line);
    if (text.rfind("scene ", 0) != 0) continue;
    run.trace.push_back(text.substr(0, text.find('\n')));
    if (text.rfind("scene 5 chapter2 ", 0) == 0) {
      run.reached_next_chapter = true;
      kill(game, SIGTERM);
      break;
    }
  }
  fclose(errors);
  int status = 0;
  waitpid(game, &status, 0);
  return run;
}

class BotBeatsTheTenOpponents : public ::testing::TestWithParam<unsigned> {};

TEST_P(BotBeatsTheTenOpponents, AndTheGameMovesOnToTheNextChapter) {
  const MatchRun run = PlayMatch(GetParam());
  ASSERT_TRUE(run.reached_next_chapter) << "seed " << GetParam();
  ASSERT_EQ(run.trace.size(), 2u);
  EXPECT_EQ(run.trace[0], "scene 4 scene3 frame 0");
  EXPECT_EQ(run.trace[1].rfind("scene 5 chapter2 frame ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotBeatsTheTenOpponents, ::testing::Values(1u, 2u, 3u));

}  // namespace
