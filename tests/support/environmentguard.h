#pragma once
// Sets environment variables for a test and puts back what they were when it goes.
//
//   EnvironmentGuard environment({"HOME", "XDG_CONFIG_HOME"});
//   environment.Set("HOME", folder.string());
//   environment.Unset("XDG_CONFIG_HOME");

#include <optional>
#include <string>
#include <utility>
#include <vector>

class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const std::vector<std::string>& names);
  ~EnvironmentGuard();
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  static void Set(const std::string& name, const std::string& value);
  static void Unset(const std::string& name);

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> kept;
};
