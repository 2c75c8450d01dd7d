#pragma once
// One run of the real game binary, with its own environment, and what it left behind: the
// exit status, standard output, and standard error split into the trace and everything else.
// The folder holds what a run needs besides the game (a copy of the display's key file).
//
//   GameRun run(folder);
//   run.Environment("ALSOFT_DRIVERS", "nonexistent");
//   GameRun::Result result = run.Play({"--autoplay=quit", "--fixed-clock", "--trace"});
//   EXPECT_EQ(result.status, 0);
//   EXPECT_TRUE(result.ReachedTheEnd());

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class GameRun {
 public:
  struct Result {
    // The exit status; -1 when a signal ended the process.
    int status = -1;
    std::string out;
    std::string err;
    // "scene INDEX NAME frame FRAME", "checksum HEX" and "exit frame FRAME" lines, in order.
    std::vector<std::string> trace;
    // Every other line of standard error.
    std::vector<std::string> messages;
    // The most memory the game held at once (resident, in kilobytes).
    long peak_kilobytes = 0;

    // The slots in the order the trace started them.
    std::vector<unsigned> Slots() const;
    // The slots from first to 9 each started in turn (a scene may restart), and no other.
    bool PlayedInOrderFrom(unsigned first) const;
    // The ending was played and the process ended through its own exit.
    bool ReachedTheEnd() const;
    // For failure messages: the whole standard error.
    std::string Describe() const;
  };

  explicit GameRun(std::filesystem::path folder);

  // Set for this run only, over the test's own environment.
  GameRun& Environment(const std::string& name, const std::string& value);
  // Runs as the unprivileged user "nobody", so file permissions hold even for root.
  GameRun& AsNobody();
  GameRun& WorkingFolder(std::filesystem::path folder);
  // Ends the run by closing its window (SIGTERM, which SDL turns into a quit) as soon as a
  // trace line satisfies the condition.
  GameRun& CloseWhen(std::function<bool(const std::string& trace_line)> condition);

  Result Play(const std::vector<std::string>& arguments) const;

 private:
  std::filesystem::path folder;
  std::filesystem::path working_folder;
  std::vector<std::pair<std::string, std::string>> environment;
  bool as_nobody = false;
  std::function<bool(const std::string&)> close_when;
};
