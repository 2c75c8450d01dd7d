#include "kit/app/ofplatform.h"

// A page has no ALSA, no OpenAL Soft configuration and no malloc tuning: nothing to set up.
#ifdef __EMSCRIPTEN__

void ofSetupPlatform() {}

void ofReleaseFreedMemory() {}

#else

#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>
#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kReturnedBlockBytes = 1 << 20;

// OpenAL Soft 1.19 (Debian 12) takes its period only from its configuration files, not from
// a context's ALC_REFRESH.
constexpr char kOpenAlConfig[] = "[general]\nperiod_size = 384\nperiods = 3\n";

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// A new file in the temporary folder holding the configuration; empty when none could be made.
std::string WriteOpenAlConfig() {
  std::error_code error;
  std::string path =
      (std::filesystem::temp_directory_path(error) / "veltrane-alsoft-XXXXXX").string();
  if (error)
    return "";
  const int descriptor = ::mkstemp(path.data());
  if (descriptor < 0)
    return "";
  const auto size = static_cast<ssize_t>(sizeof(kOpenAlConfig) - 1);
  const bool written = ::write(descriptor, kOpenAlConfig, sizeof(kOpenAlConfig) - 1) == size;
  ::close(descriptor);
  if (!written) {
    std::remove(path.c_str());
    return "";
  }
  return path;
}

// OpenAL Soft reads its configuration (its files, then the one ALSOFT_CONF names, and
// ALSOFT_LOGLEVEL) once, at the first device the process opens. Its loopback device needs no
// sound card: opening one here has it read them now, so the file can go at once.
void ConfigureOpenAl(bool own_log_level) {
  const std::string config = std::getenv("ALSOFT_CONF") ? "" : WriteOpenAlConfig();
  if (!config.empty())
    ::setenv("ALSOFT_CONF", config.c_str(), 1);
  if (own_log_level)
    ::setenv("ALSOFT_LOGLEVEL", "0", 1);
  auto open_loopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (ALCdevice* device = open_loopback ? open_loopback(nullptr) : nullptr)
    alcCloseDevice(device);
  if (own_log_level)
    ::unsetenv("ALSOFT_LOGLEVEL");
  if (!config.empty()) {
    ::unsetenv("ALSOFT_CONF");
    std::remove(config.c_str());
  }
}

}  // namespace

void ofSetupPlatform() {
  mallopt(M_MMAP_THRESHOLD, kReturnedBlockBytes);
  std::signal(SIGPIPE, SIG_IGN);
  const bool own_log_level = std::getenv("ALSOFT_LOGLEVEL") == nullptr;
  // OpenAL loads the same libasound, so the handler holds for it too.
  if (own_log_level)
    snd_lib_error_set_handler(DropAlsaMessage);
  ConfigureOpenAl(own_log_level);
}

void ofReleaseFreedMemory() {
  malloc_trim(0);
}

#endif
