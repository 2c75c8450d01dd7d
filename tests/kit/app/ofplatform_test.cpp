// The process set-up: freed blocks of megabytes go back to the system; OpenAL gets its short
// periods and leaves neither a file nor a variable behind, however often it is called; ALSA's
// complaints are dropped; and no thread's standard error is taken away while an audio device opens.
#include "kit/app/ofplatform.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "kit/sound/sounddevice.h"

namespace {

namespace fs = std::filesystem;

int OpenAlConfigFiles() {
  const fs::directory_iterator files(fs::temp_directory_path());
  return int(std::count_if(begin(files), end(files), [](const fs::directory_entry& file) {
    return file.path().filename().string().rfind("veltrane-alsoft-", 0) == 0;
  }));
}

TEST(Platform, SettingUpTwiceGivesShortPeriodsAndLeavesNothingBehind) {
  ASSERT_EQ(std::getenv("ALSOFT_CONF"), nullptr);
  ASSERT_EQ(std::getenv("ALSOFT_LOGLEVEL"), nullptr);
  const int files = OpenAlConfigFiles();
  ofSetupPlatform();
  ofSetupPlatform();
  EXPECT_EQ(std::getenv("ALSOFT_CONF"), nullptr);
  EXPECT_EQ(std::getenv("ALSOFT_LOGLEVEL"), nullptr);
  EXPECT_EQ(OpenAlConfigFiles(), files);

  SoundDevice device;
  ASSERT_TRUE(device.openPlayback(""));
  // A period to wait and three queued, of 384 frames each; OpenAL's own periods of 1024
  // frames give over 3000.
  EXPECT_LE(device.latencyFrames(), 4 * 384);
  ofReleaseFreedMemory();
}

TEST(Platform, BuffersOfMegabytesGoBackToTheSystemWhenFreed) {
  ofSetupPlatform();
  // The second of two alike is where glibc, left to itself, keeps the block in its pool.
  for (int i = 0; i < 2; ++i) {
    const std::size_t pooled = mallinfo2().fordblks;
    std::vector<unsigned char> picture(3 << 20, 1);
    picture = std::vector<unsigned char>();
    EXPECT_LT(mallinfo2().fordblks, pooled + (1 << 20)) << "block " << i;
  }
}

TEST(Platform, AlsaComplaintsAreDropped) {
  ofSetupPlatform();
  testing::internal::CaptureStderr();
  snd_pcm_t* pcm = nullptr;
  EXPECT_LT(snd_pcm_open(&pcm, "veltrane-no-such-output", SND_PCM_STREAM_PLAYBACK, 0), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Every line another thread writes while devices open and close reaches standard error.
TEST(Platform, OtherThreadsKeepStandardErrorWhileADeviceOpens) {
  ofSetupPlatform();
  testing::internal::CaptureStderr();
  std::atomic<bool> opening{true};
  std::atomic<int> written{0};
  std::thread writer([&] {
    while (opening || written == 0) {
      const std::string line = "line " + std::to_string(written) + "\n";
      if (::write(STDERR_FILENO, line.data(), line.size()) == ssize_t(line.size()))
        ++written;
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
  });
  while (written == 0)
    std::this_thread::yield();
  for (int k = 0; k < 20; ++k) {
    SoundDevice device;
    EXPECT_TRUE(k % 2 ? device.openLoopback() : device.openPlayback(""));
  }
  opening = false;
  writer.join();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), written.load());
  EXPECT_NE(said.find("line " + std::to_string(written - 1) + "\n"), std::string::npos);
}

}  // namespace
