#pragma once
// The real game binary run as a child process, on the null sound driver unless a test says
// otherwise, and what it left: the exit status, standard output and standard error. Each
// GameProcess has a scratch folder of its own for the files its runs write (screenshots,
// recordings), removed with it. Run may be called from several threads at once.
//
//   GameProcess game;
//   GameProcess::Output run = game.Run("--fixed-clock --frames 60 --screenshot 30:" +
//                                      game.File("shot.png"));
//   EXPECT_EQ(run.status, 0) << run.err;
//
//   GameProcess ending;
//   ending.StopWhen([](const std::string& line) { return line.rfind("scene 5 ", 0) == 0; });
//   run = ending.Run({"--scene", "4", "--autoplay", "--trace"});

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temporaryfolder.h"

class GameProcess {
 public:
  struct Output {
    // The exit status; -1 when a signal ended the game or it could not be started.
    int status = -1;
    std::string out;
    std::string err;
    // The most memory the game held at once (resident, in kilobytes).
    long peak_kilobytes = 0;
  };

  GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  const std::filesystem::path& Folder() const { return folder.Path(); }
  // The path of a file in the scratch folder, as a command line takes it.
  std::string File(const std::string& name) const;

  // The environment of the runs from now on, over the test's own.
  GameProcess& Set(const std::string& name, const std::string& value);
  GameProcess& Unset(const std::string& name);
  // Starts the game through a launcher (its words come first, found on PATH), e.g. one that
  // runs it as another user.
  GameProcess& Through(std::vector<std::string> launcher);
  // Runs another build of the game (an installed one) instead of the build tree's.
  GameProcess& Binary(std::filesystem::path file);
  // The folder the game starts in; the test's own when empty.
  GameProcess& StartIn(std::filesystem::path folder);
  // Ends a run (SIGTERM, which the game takes as its window closing) at the first line of
  // standard error the condition accepts; each run starts with a fresh copy of it.
  GameProcess& StopWhen(std::function<bool(const std::string& line)> condition);

  Output Run(const std::vector<std::string>& arguments) const;
  // The arguments as words separated by spaces (no quoting).
  Output Run(const std::string& arguments) const;

  static std::vector<std::string> Lines(const std::string& text);
  static std::string Read(const std::filesystem::path& file);

 private:
  // "NAME=VALUE" for every variable a run sees.
  std::vector<std::string> Environment() const;

  TemporaryFolder folder{"veltrane-e2e"};
  // A name without a value is unset.
  std::map<std::string, std::optional<std::string>> changes;
  std::function<bool(const std::string&)> stop_when;
  std::vector<std::string> launcher;
  std::filesystem::path binary = VELTRANE_BINARY;
  std::filesystem::path start_folder;
};
