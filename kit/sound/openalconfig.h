#pragma once
// Short mixing periods for OpenAL Soft. A game wants a hit heard within a frame or two,
// but OpenAL Soft 1.19 (Debian 12) mixes in periods of 1024 frames, three deep: about 70 ms
// from play() to the speaker, and it takes its period only from its configuration files,
// not from the context's ALC_REFRESH. So, for the first device the process opens (when
// OpenAL reads its configuration, once), this adds one more file to that configuration
// (through ALSOFT_CONF, which OpenAL reads after the system's and the user's files) asking
// for periods of 384 frames, three deep: at most about 27 ms. Whoever sets ALSOFT_CONF keeps
// their own configuration untouched.
//
//   {
//     OpenAlConfig config;
//     device = alcOpenDevice(nullptr);        // the first alc... call of the process
//   }

#include <string>

class OpenAlConfig {
 public:
  OpenAlConfig();
  ~OpenAlConfig();
  OpenAlConfig(const OpenAlConfig&) = delete;
  OpenAlConfig& operator=(const OpenAlConfig&) = delete;

 private:
  std::string path_;
};
