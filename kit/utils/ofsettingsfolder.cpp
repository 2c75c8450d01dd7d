#include "kit/utils/ofsettingsfolder.h"

#include <cstdlib>

namespace {

// The variable's value when it is an absolute path, else empty.
std::string absoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// BASE/veltrane, where BASE is the variable, else HOME/fallback.
std::string gameFolder(const char* variable, const char* fallback, std::string& problem) {
  std::string base = absoluteVariable(variable);
  if (base.empty()) {
    const std::string home = absoluteVariable("HOME");
    if (home.empty()) {
      problem = std::string("neither ") + variable + " nor HOME names a folder";
      return std::string();
    }
    base = home + "/" + fallback;
  }
  if (base.back() != '/')
    base += '/';
  return base + "veltrane";
}

}  // namespace

std::string ofSettingsFolder(std::string& problem) {
  return gameFolder("XDG_CONFIG_HOME", ".config", problem);
}

std::string ofOldSettingsFolder(std::string& problem) {
  return gameFolder("XDG_DATA_HOME", ".local/share", problem);
}
