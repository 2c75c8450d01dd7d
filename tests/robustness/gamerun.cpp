#include "robustness/gamerun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::regex& SceneLine() {
  static const std::regex line("scene ([0-9]) [a-z0-9]+ frame [0-9]+");
  return line;
}

bool IsTrace(const std::string& line) {
  static const std::regex exit_line("exit frame [0-9]+");
  return std::regex_match(line, SceneLine()) || std::regex_match(line, exit_line);
}

}  // namespace

std::vector<unsigned> GameRun::Result::Slots() const {
  std::vector<unsigned> slots;
  std::smatch match;
  for (const std::string& line : trace) {
    if (std::regex_match(line, match, SceneLine())) slots.push_back(unsigned(std::stoul(match[1])));
  }
  return slots;
}

bool GameRun::Result::PlayedInOrderFrom(unsigned first) const {
  std::vector<unsigned> slots = Slots();
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  std::vector<unsigned> expected;
  for (unsigned slot = first; slot <= 9; ++slot) expected.push_back(slot);
  return slots == expected;
}

bool GameRun::Result::ReachedTheEnd() const {
  const std::vector<unsigned> slots = Slots();
  return !slots.empty() && slots.back() == 9 && !trace.empty() &&
         trace.back().rfind("exit frame ", 0) == 0;
}

std::string GameRun::Result::Describe() const {
  return "exit status " + std::to_string(status) + ", standard error:\n" + err;
}

GameRun::GameRun(fs::path folder) : folder(std::move(folder)) {}

GameRun& GameRun::Environment(const std::string& name, const std::string& value) {
  environment.emplace_back(name, value);
  return *this;
}

GameRun& GameRun::AsNobody() {
  as_nobody = true;
  return *this;
}

GameRun& GameRun::WorkingFolder(fs::path folder) {
  working_folder = std::move(folder);
  return *this;
}

GameRun& GameRun::CloseWhen(std::function<bool(const std::string&)> condition) {
  close_when = std::move(condition);
  return *this;
}

GameRun::Result GameRun::Play(const std::vector<std::string>& arguments) const {
  const fs::path out = folder / "stdout.txt";
  const fs::path err = folder / "stderr.txt";
  std::vector<std::string> command;
  const bool switch_user = as_nobody && geteuid() == 0;
  if (switch_user) command = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
  command.push_back(VELTRANE_BINARY);
  command.insert(command.end(), arguments.begin(), arguments.end());
  // The display's key file is the test user's own; the other user gets a readable copy.
  std::vector<std::pair<std::string, std::string>> variables = environment;
  const char* key = std::getenv("XAUTHORITY");
  if (switch_user && key != nullptr) {
    const fs::path copy = folder / "xauthority";
    fs::copy_file(key, copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    variables.emplace_back("XAUTHORITY", copy.string());
  }
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out_fd < 0 || err_fd < 0 || dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) _exit(126);
    if (!working_folder.empty() && chdir(working_folder.c_str()) != 0) _exit(126);
    // Sound on the null device and a modest share of the cores for software GL, unless
    // the run or the caller says otherwise.
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  Result result;
  if (child < 0) return result;

  int code = 0;
  bool closed = false;
  for (;;) {
    const pid_t done = waitpid(child, &code, close_when && !closed ? WNOHANG : 0);
    if (done == child || (done < 0 && errno != EINTR)) break;
    if (done != 0) continue;
    for (const std::string& line : Lines(ReadFile(err))) {
      if (!closed && IsTrace(line) && close_when(line)) {
        kill(child, SIGTERM);
        closed = true;
      }
    }
    if (!closed) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  result.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
  result.out = ReadFile(out);
  result.err = ReadFile(err);
  for (const std::string& line : Lines(result.err)) {
    (IsTrace(line) ? result.trace : result.messages).push_back(line);
  }
  return result;
}
