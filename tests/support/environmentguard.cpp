/*
 * Records the named variables when built and writes them back when destroyed. Set and Unset change
 * the process environment directly, so a name that was not given to the constructor stays changed.
 */
#include "support/environmentguard.h"

#include <cstdlib>

EnvironmentGuard::EnvironmentGuard(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Null means unset, which is kept apart from set but empty: the destructor unsets the one and
    // restores the other.
    const char* value = std::getenv(name.c_str());
    kept.emplace_back(name, value == nullptr ? std::nullopt : std::optional<std::string>(value));
  }
}

EnvironmentGuard::~EnvironmentGuard() {
  for (const auto& [name, value] : kept) {
    if (value)
      Set(name, *value);
    else
      Unset(name);
  }
}

void EnvironmentGuard::Set(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), 1);
}

void EnvironmentGuard::Unset(const std::string& name) {
  unsetenv(name.c_str());
}
