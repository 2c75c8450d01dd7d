#pragma once
// A command run through the shell, for tests that drive the system's own tools (cmake,
// dpkg-deb, lintian): its exit status and everything it printed.
//
//   const Command listing = Shell("dpkg-deb -c " + Quoted(deb));
//   EXPECT_EQ(listing.status, 0) << listing.output;

#include <filesystem>
#include <string>

struct Command {
  // The exit status; -1 when a signal ended the command or it could not be started.
  int status = -1;
  // Standard output and standard error together.
  std::string output;
};

Command Shell(const std::string& command);

// The path in single quotes, for a command line (the tests' own paths hold no quote).
std::string Quoted(const std::filesystem::path& path);

// Whether the tool is on PATH.
bool Installed(const std::string& tool);
