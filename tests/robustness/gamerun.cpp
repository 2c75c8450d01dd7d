/*
 * Runs the game once as a child process and turns its standard error into something a test can
 * question. The chained setters only store values; Play applies them to a GameProcess of its own,
 * collects the output and sorts each error line into trace or messages. The Result methods then
 * read those stored lines, so they need no process.
 */
#include "robustness/gamerun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "e2e/gameprocess.h"

namespace fs = std::filesystem;

namespace {

const std::regex& SceneLine() {
  static const std::regex line("scene ([0-9]) [a-z0-9]+ frame [0-9]+");
  return line;
}

// The whole line must match, so "exit frame 60" is trace, while the same words with anything
// before or after them count as a message.
bool IsTrace(const std::string& line) {
  static const std::regex exit_line("exit frame [0-9]+");
  static const std::regex checksum_line("checksum [0-9a-f]{16}");
  return std::regex_match(line, SceneLine()) || std::regex_match(line, exit_line) ||
         std::regex_match(line, checksum_line);
}

}  // namespace

std::vector<unsigned> GameRun::Result::Slots() const {
  std::vector<unsigned> slots;
  std::smatch match;
  for (const std::string& line : trace) {
    if (std::regex_match(line, match, SceneLine()))
      slots.push_back(unsigned(std::stoul(match[1])));
  }
  return slots;
}

bool GameRun::Result::PlayedInOrderFrom(unsigned first) const {
  std::vector<unsigned> slots = Slots();
  // Only neighbouring repeats are dropped: 7 7 8 9 from a restarted scene passes for first 7, but
  // 7 8 7 9 does not.
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  std::vector<unsigned> expected;
  for (unsigned slot = first; slot <= 9; ++slot)
    expected.push_back(slot);
  return slots == expected;
}

bool GameRun::Result::ReachedTheEnd() const {
  const std::vector<unsigned> slots = Slots();
  // The exit line has to be the last trace line, so a run cut off in slot 9 does not count.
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
  GameProcess game;
  // A modest share of the cores for software GL, unless the test's environment says otherwise.
  if (std::getenv("LP_NUM_THREADS") == nullptr)
    game.Set("LP_NUM_THREADS", "2");
  for (const auto& [name, value] : environment)
    game.Set(name, value);
  // Switching user takes root, so otherwise the request changes nothing and the game runs as the
  // test's own user.
  if (as_nobody && geteuid() == 0) {
    game.Through({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
    // The display's key file is the test user's own; the other user gets a readable copy.
    if (const char* key = std::getenv("XAUTHORITY")) {
      // The other user must also be able to enter folder; the copy's mode alone does not grant
      // that.
      const fs::path copy = folder / "xauthority";
      fs::copy_file(key, copy, fs::copy_options::overwrite_existing);
      fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
      game.Set("XAUTHORITY", copy.string());
    }
  }
  game.StartIn(working_folder);
  if (close_when) {
    // The condition is asked only about trace lines, so a message cannot end the run.
    game.StopWhen([this](const std::string& line) { return IsTrace(line) && close_when(line); });
  }
  const GameProcess::Output output = game.Run(arguments);
  Result result;
  result.status = output.status;
  result.out = output.out;
  result.err = output.err;
  result.peak_kilobytes = output.peak_kilobytes;
  for (const std::string& line : GameProcess::Lines(result.err)) {
    (IsTrace(line) ? result.trace : result.messages).push_back(line);
  }
  return result;
}
