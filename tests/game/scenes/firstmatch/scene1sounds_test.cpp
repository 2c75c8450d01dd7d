// What the player hears of the ball in the first match: one bounce for every
// contact, on the side of the picture where it happens. The mix is recorded
// frame by frame with bounce sounds that are flat pulses, so that each frame's
// level counts the bounces that started in it.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/veltrane.h"
#include "game/scenes/firstmatch/matchdriver.h"
#include "parameters/constants.h"
#include "support/stateguard.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;
using Phase = MatchDriver::Phase;

constexpr int kRate = 44100;
constexpr int kFrameSamples = kRate / 60;
constexpr float kLevel = 0.2f;
// Well inside a pulse at any playback speed from 0.8 to 1.2.
constexpr int kProbeSample = 150;

void WriteSound(const fs::path& path, float level) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << path;
  std::vector<float> samples(600, 0.0f);
  std::fill(samples.begin(), samples.begin() + 300, level);
  sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
}

std::vector<float> ReadStereo(const fs::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr || info.channels != 2)
    return {};
  std::vector<float> samples(static_cast<size_t>(info.frames) * 2);
  sf_readf_float(file, samples.data(), info.frames);
  sf_close(file);
  return samples;
}

// Sees every contact the scene is told of, and where the ball was then.
class ContactLog : public b2ContactListener {
 public:
  explicit ContactLog(MatchDriver& match) : match(match) {}
  void BeginContact(b2Contact* contact) override {
    frames[match.Frames()].push_back({match.BallPosition().x, match.model.flipped});
    match.controller.BeginContact(contact);
  }
  struct Contact {
    float ball_x;
    bool flipped;
  };
  std::map<int, std::vector<Contact>> frames;

 private:
  MatchDriver& match;
};

class FirstMatchSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    ofSetDataPathRoot(VELTRANE_DATA_DIR);
    app = std::make_unique<Veltrane>();
    for (const char* name : {"bounce1.wav", "bounce2.wav", "bounce3.wav", "bounce4.wav"}) {
      WriteSound(folder / name, kLevel);
    }
    // Hits and typing are silent here: only bounces are counted.
    for (const char* name : {"hit.wav", "hit2.wav", "type2.wav"})
      WriteSound(folder / name, 0);
    ofSoundShutdown();
    ofSoundRecordTo((folder / "mix.wav").string());
    ofSetDataPathRoot(folder.string());
    ofClockSetFixed(true);
    ofClockReset();
    ofSeedRandom(1);
    match = std::make_unique<MatchDriver>(*app);
  }
  void TearDown() override {
    match.reset();
    app.reset();
    ofSoundShutdown();
  }

  StateGuard kept;
  std::unique_ptr<Veltrane> app;
  TemporaryFolder scratch{"veltrane-scene1-sounds"};
  const fs::path folder = scratch.Path();
  std::unique_ptr<MatchDriver> match;
};

TEST_F(FirstMatchSounds, EveryContactBouncesOnceOnItsSideOfThePicture) {
  ContactLog log(*match);
  match->model.world.SetContactListener(&log);
  struct Shot {
    ofVec2f position;
    ofVec2f velocity;
  };
  // Against the walls, the net and the ceiling, on both halves.
  const Shot shots[] = {
      {{6, 3}, {40, 0}},   {{3, 1}, {-30, 0}}, {{-6, 2}, {0, 40}},
      {{-3, 3}, {-40, 0}}, {{-2, 1}, {25, 0}},
  };
  const auto play_shots = [&] {
    for (const Shot& shot : shots) {
      match->Pin(shot.position, shot.velocity);
      match->Frame(100);
    }
  };
  match->Frame(100);  // the first ball drops and bounces
  play_shots();
  ASSERT_TRUE(match->Reach(Phase::kUpsideDown));
  play_shots();
  const int frames = match->Frames();
  match.reset();
  ofSoundShutdown();

  const std::vector<float> mix = ReadStereo(folder / "mix.wav");
  ASSERT_EQ(mix.size(), size_t(frames) * kFrameSamples * 2);
  int single_contacts = 0;
  int checked_sides[2] = {0, 0};
  for (int f = 0; f < frames; ++f) {
    const size_t at = (size_t(f) * kFrameSamples + kProbeSample) * 2;
    const float left = mix[at];
    const float right = mix[at + 1];
    const int heard = int(std::lround(std::hypot(left, right) / kLevel));
    const auto found = log.frames.find(f);
    const int contacts = found == log.frames.end() ? 0 : int(found->second.size());
    SCOPED_TRACE(testing::Message() << "frame " << f);
    if (contacts <= 1) {
      ASSERT_EQ(heard, contacts);
    } else {
      // Two contacts may pick the same sound, which then starts once.
      ASSERT_GE(heard, 1);
      ASSERT_LE(heard, contacts);
    }
    if (contacts != 1)
      continue;
    ++single_contacts;
    const ContactLog::Contact& c = found->second.front();
    if (std::fabs(c.ball_x) < 2)
      continue;
    const bool on_right_of_picture = (c.ball_x > 0) != c.flipped;
    EXPECT_EQ(right > left, on_right_of_picture)
        << "ball at x = " << c.ball_x << (c.flipped ? ", turned" : "");
    ++checked_sides[c.flipped];
  }
  EXPECT_GE(single_contacts, 20);
  EXPECT_GE(checked_sides[0], 5) << "upright";
  EXPECT_GE(checked_sides[1], 5) << "turned";
}

}  // namespace
