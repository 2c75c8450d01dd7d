/*
 * Runs a command line through popen, gathers its output to the end and then takes its exit status.
 * Installed builds on Shell and looks at the status alone.
 */
#include "support/shell.h"

#include <sys/wait.h>

#include <cstdio>

Command Shell(const std::string& command) {
  Command result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr)
    return result;
  char buffer[4096];
  // Reads until the output ends before closing the pipe: a command still writing to a closed pipe
  // could be killed by a signal.
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.output.append(buffer, got);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

bool Installed(const std::string& tool) {
  return Shell("command -v " + tool).status == 0;
}
