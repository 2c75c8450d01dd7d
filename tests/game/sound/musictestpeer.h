#pragma once
// The music's schedule as the tests follow it: nothing in the game reads it from outside.
//
//   EXPECT_EQ(MusicTestPeer::WaitingAt(music), "scene3");

#include <memory>
#include <string>
#include <vector>

#include "sound/music.h"

struct MusicTestPeer {
  static int NextEvent(const Music& music) { return music.next_event; }
  // The transition the schedule waits at; empty while it runs.
  static std::string WaitingAt(const Music& music) {
    for (const auto& [name, is_waiting] : music.waiting) {
      if (is_waiting)
        return name;
    }
    return {};
  }
  static const std::vector<std::unique_ptr<Sound>>& Playing(const Music& music) {
    return music.playing;
  }
  static const std::vector<std::unique_ptr<Sound>>& Queued(const Music& music) {
    return music.queued;
  }
  static const std::vector<std::unique_ptr<Sound>>& Fading(const Music& music) {
    return music.fading;
  }
};
