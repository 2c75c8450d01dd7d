/*
 * Writes a temporary OpenAL Soft configuration file and points ALSOFT_CONF at it for the object's
 * lifetime; the destructor undoes both.
 */
#include "kit/sound/openalconfig.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

constexpr char kConfig[] = "[general]\nperiod_size = 384\nperiods = 3\n";

}  // namespace

OpenAlConfig::OpenAlConfig() {
  static bool offered = false;
  if (offered || std::getenv("ALSOFT_CONF"))
    return;
  // Set before anything can fail, so a failed attempt is not repeated by a later object.
  offered = true;
  std::error_code error;
  std::string path =
      (std::filesystem::temp_directory_path(error) / "veltrane-alsoft-XXXXXX").string();
  if (error)
    return;
  const int descriptor = ::mkstemp(path.data());
  if (descriptor < 0)
    return;
  const auto size = static_cast<ssize_t>(sizeof(kConfig) - 1);
  const bool written = ::write(descriptor, kConfig, sizeof(kConfig) - 1) == size;
  ::close(descriptor);
  // Kept even after a short write, so that the destructor still removes the file.
  path_ = path;
  if (written)
    ::setenv("ALSOFT_CONF", path_.c_str(), 1);
}

OpenAlConfig::~OpenAlConfig() {
  if (path_.empty())
    return;
  ::unsetenv("ALSOFT_CONF");
  std::remove(path_.c_str());
}
