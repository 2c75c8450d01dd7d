/*
 * Turns the recorded settings into a child process, collects what it prints through two pipes,
 * then reaps it for its status and memory. The setters only store choices and return the object
 * for chaining; nothing starts until Run reads them. Run works on local copies of the launcher
 * words, environment and stop condition, so overlapping runs share only settings that must not be
 * changed meanwhile.
 */
#include "e2e/gameprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

extern char** environ;

namespace fs = std::filesystem;

GameProcess::GameProcess() {
  Set("ALSOFT_DRIVERS", "null");
}

std::string GameProcess::File(const std::string& name) const {
  return (folder.Path() / name).string();
}

GameProcess& GameProcess::Set(const std::string& name, const std::string& value) {
  changes[name] = value;
  return *this;
}

GameProcess& GameProcess::Unset(const std::string& name) {
  // The name stays in the map without a value: erasing it would let the inherited variable
  // through.
  changes[name] = std::nullopt;
  return *this;
}

GameProcess& GameProcess::Through(std::vector<std::string> words) {
  launcher = std::move(words);
  return *this;
}

GameProcess& GameProcess::Binary(fs::path file) {
  binary = std::move(file);
  return *this;
}

GameProcess& GameProcess::StartIn(fs::path start) {
  start_folder = std::move(start);
  return *this;
}

GameProcess& GameProcess::StopWhen(std::function<bool(const std::string&)> condition) {
  stop_when = std::move(condition);
  return *this;
}

std::vector<std::string> GameProcess::Environment() const {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    // Inherited variables named in changes are dropped whether set or unset, so no name appears
    // twice. With A=1 inherited and A set to 2, A=1 is skipped here and A=2 is added below.
    if (changes.count(variable.substr(0, variable.find('='))) == 0)
      variables.push_back(variable);
  }
  for (const auto& [name, value] : changes) {
    if (value)
      variables.push_back(name + "=" + *value);
  }
  return variables;
}

GameProcess::Output GameProcess::Run(const std::vector<std::string>& arguments) const {
  Output output;
  // Close-on-exec, so a run started at the same time on another thread holds no end of
  // these pipes open.
  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0)
    return output;
  if (pipe2(err_pipe, O_CLOEXEC) != 0) {
    close(out_pipe[0]);
    close(out_pipe[1]);
    return output;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates on descriptors 1 and 2 lose close-on-exec, so they survive into the game while
  // the original pipe ends close.
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
  if (!start_folder.empty())
    posix_spawn_file_actions_addchdir_np(&actions, start_folder.c_str());
  std::vector<std::string> words = launcher;
  words.push_back(binary.string());
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<std::string> variables = Environment();
  // These pointers lead into words and variables, which must stay unchanged until the spawn
  // returns.
  std::vector<char*> argv, envp;
  for (std::string& word : words)
    argv.push_back(word.data());
  for (std::string& variable : variables)
    envp.push_back(variable.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write ends, or the reads below would never reach end of file.
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (spawned != 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    return output;
  }

  // Both pipes are read as they fill, so neither can block the game.
  std::function<bool(const std::string&)> stop = stop_when;
  bool stopped = false;
  // Start of the first line not yet offered to the condition. After "ab\ncd" it is 3: "ab" has
  // been offered and "cd" waits for its newline.
  std::size_t scanned = 0;
  pollfd pipes[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* texts[2] = {&output.out, &output.err};
  int open_pipes = 2;
  while (open_pipes > 0) {
    if (poll(pipes, 2, -1) < 0) {
      if (errno == EINTR)
        continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (pipes[i].fd < 0 || pipes[i].revents == 0)
        continue;
      char buffer[4096];
      const ssize_t got = read(pipes[i].fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR)
        continue;
      if (got <= 0) {
        close(pipes[i].fd);
        // poll skips negative descriptors, so a finished pipe no longer wakes the loop.
        pipes[i].fd = -1;
        --open_pipes;
        continue;
      }
      texts[i]->append(buffer, std::size_t(got));
    }
    for (std::size_t end; (end = output.err.find('\n', scanned)) != std::string::npos;
         scanned = end + 1) {
      if (stop && !stopped && stop(output.err.substr(scanned, end - scanned))) {
        // The child is not reaped yet, so its pid is still its own. Reading goes on afterwards to
        // collect its last output.
        kill(child, SIGTERM);
        stopped = true;
      }
    }
  }
  for (pollfd& pipe : pipes) {
    if (pipe.fd >= 0)
      close(pipe.fd);
  }
  int code = 0;
  rusage usage{};
  // wait4 reports the usage of this child alone, unmixed with runs on other threads.
  while (wait4(child, &code, 0, &usage) < 0 && errno == EINTR) {
  }
  output.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
  output.peak_kilobytes = usage.ru_maxrss;
  return output;
}

GameProcess::Output GameProcess::Run(const std::string& arguments) const {
  std::vector<std::string> words;
  std::istringstream in(arguments);
  for (std::string word; in >> word;)
    words.push_back(word);
  return Run(words);
}

std::vector<std::string> GameProcess::Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no empty line, but blank lines inside are kept: "a\n\nb\n" gives "a", ""
  // and "b".
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::string GameProcess::Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
