// Checks the generated sound files as the game will hear them: readable,
// looping cleanly, balanced in the mixes the game plays, and effects that
// start and stop in silence without clipping.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Sound {
  bool loaded = false;
  int rate = 0;
  int format = 0;
  std::vector<std::vector<float>> channels;

  std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

Sound Load(const std::string& name) {
  Sound sound;
  SF_INFO info{};
  std::string path = std::string(VELTRANE_DATA_DIR) + "/" + name;
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr)
    return sound;
  std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
  sf_count_t read = sf_readf_float(file, interleaved.data(), info.frames);
  sf_close(file);
  sound.loaded = read == info.frames && info.frames > 0;
  sound.rate = info.samplerate;
  sound.format = info.format;
  sound.channels.assign(info.channels, std::vector<float>(static_cast<std::size_t>(info.frames)));
  for (std::size_t i = 0; i < static_cast<std::size_t>(info.frames); ++i)
    for (int c = 0; c < info.channels; ++c)
      sound.channels[c][i] = interleaved[i * info.channels + c];
  return sound;
}

// Files that play together, looping, share tempo and length.
const std::vector<std::vector<std::string>> kMusicGroups = {
    {"intro_loop.wav"},
    {"scene1loop1.wav", "scene1loop2.wav", "scene1loop3.wav"},
    {"low_snd.wav", "arpeg_1.wav", "arpeg_2.wav", "arpeg_3.wav", "arpeg_4.wav", "speak_1.wav",
     "speak_2.wav", "speak_3.wav"},
    {"scene02_lows.wav", "scene02_highs.wav"},
    {"treeloop1.wav", "treeloop2.wav", "treeloop3.wav"},
};

struct Effect {
  std::string name;
  double longest_seconds;
  bool panned;  // the game pans it, so it must be mono
};

const std::vector<Effect> kEffects = {
    {"type2.wav", 0.15, true},   {"weird3.wav", 0.15, true},   {"weird4.wav", 0.15, true},
    {"hit.wav", 0.6, true},      {"hit2.wav", 0.6, true},      {"bounce1.wav", 0.6, true},
    {"bounce2.wav", 0.6, true},  {"bounce3.wav", 0.6, true},   {"bounce4.wav", 0.6, true},
    {"glassbreak.wav", 4, true}, {"cardtable.wav", 1.5, true}, {"title fade sound.wav", 20, false},
    {"tree1.wav", 10, false},    {"tree2.wav", 10, false},     {"tree3.wav", 10, false},
    {"tree4.wav", 10, false},    {"tree5.wav", 10, false},
};

std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (const auto& group : kMusicGroups)
    names.insert(names.end(), group.begin(), group.end());
  for (const Effect& effect : kEffects)
    names.push_back(effect.name);
  return names;
}

double Peak(const std::vector<float>& channel) {
  double peak = 0;
  for (float sample : channel)
    peak = std::max(peak, static_cast<double>(std::fabs(sample)));
  return peak;
}

std::vector<Sound> LoadGroup(std::size_t group) {
  std::vector<Sound> layers;
  for (const std::string& name : kMusicGroups[group])
    layers.push_back(Load(name));
  return layers;
}

// The loudest sample of the layers played together, layer i at shares[i].
double MixPeak(const std::vector<Sound>& layers, const std::vector<double>& shares) {
  double peak = 0;
  for (std::size_t c = 0; c < layers.front().channels.size(); ++c) {
    for (std::size_t i = 0; i < layers.front().Frames(); ++i) {
      double sum = 0;
      for (std::size_t l = 0; l < layers.size(); ++l)
        sum += shares[l] * layers[l].channels[c][i];
      peak = std::max(peak, std::fabs(sum));
    }
  }
  return peak;
}

TEST(GeneratedSounds, EveryFileIs16BitPcmAt44100) {
  for (const std::string& name : AllNames()) {
    Sound sound = Load(name);
    ASSERT_TRUE(sound.loaded) << name;
    EXPECT_EQ(sound.rate, 44100) << name;
    EXPECT_EQ(sound.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << name;
    EXPECT_TRUE(sound.channels.size() == 1 || sound.channels.size() == 2) << name;
  }
}

TEST(GeneratedSounds, NoDcOffset) {
  for (const std::string& name : AllNames()) {
    Sound sound = Load(name);
    ASSERT_TRUE(sound.loaded) << name;
    for (const auto& channel : sound.channels) {
      double sum = 0;
      for (float sample : channel)
        sum += sample;
      EXPECT_LT(std::fabs(sum / channel.size()), 1e-3) << name;
    }
  }
}

TEST(GeneratedMusic, GroupsShareLengthAndChannels) {
  for (const auto& group : kMusicGroups) {
    Sound first = Load(group.front());
    ASSERT_TRUE(first.loaded) << group.front();
    double seconds = static_cast<double>(first.Frames()) / first.rate;
    EXPECT_GE(seconds, 8) << group.front();
    EXPECT_LE(seconds, 20) << group.front();
    for (const std::string& name : group) {
      Sound layer = Load(name);
      ASSERT_TRUE(layer.loaded) << name;
      EXPECT_EQ(layer.Frames(), first.Frames()) << name;
      EXPECT_EQ(layer.channels.size(), first.channels.size()) << name;
    }
  }
}

// Jumping from the last sample back to the first must be no bigger a step than
// the music takes anywhere inside the file, nor much bigger than the steps
// right beside the seam: a tail cut off at the end, or one missing from the
// start, shows up as a click there even when louder moments hide it in the
// file as a whole.
TEST(GeneratedMusic, LoopsJoinWithoutAClick) {
  for (const auto& group : kMusicGroups) {
    for (const std::string& name : group) {
      Sound sound = Load(name);
      ASSERT_TRUE(sound.loaded) << name;
      for (const auto& channel : sound.channels) {
        double largest_step = 0;
        for (std::size_t i = 1; i < channel.size(); ++i)
          largest_step =
              std::max(largest_step, static_cast<double>(std::fabs(channel[i] - channel[i - 1])));
        double seam = std::fabs(channel.front() - channel.back());
        EXPECT_LE(seam, largest_step) << name;
        constexpr std::size_t kNear = 100;
        double near_step = 0;
        for (std::size_t i = 1; i < kNear; ++i) {
          near_step =
              std::max(near_step, static_cast<double>(std::fabs(channel[i] - channel[i - 1])));
          std::size_t j = channel.size() - i;
          near_step =
              std::max(near_step, static_cast<double>(std::fabs(channel[j] - channel[j - 1])));
        }
        EXPECT_LE(seam, 1.5 * near_step) << name;
        EXPECT_GT(Peak(channel), 0.05) << name << " is nearly silent";
      }
    }
  }
}

// The mixes the game actually plays: every song of a group at full volume,
// and for the opponents each opponent's row of layer shares.
TEST(GeneratedMusic, GameMixesStayBelowFullScale) {
  struct Mix {
    std::size_t group;
    std::vector<double> shares;
  };
  const std::vector<Mix> mixes = {
      {0, {1}},
      {1, {1, 1, 1}},
      {2, {0.1, 0.5, 0, 0, 0, 0, 0, 0}},
      {2, {0.2, 0.5, 0, 1.0, 0, 0, 0, 0}},
      {2, {0.5, 0.3, 0, 1.0, 0, 0, 0, 0}},
      {2, {0.5, 0.2, 0, 1.0, 0, 0, 0, 0}},
      {2, {0.5, 0.2, 0, 0.9, 0, 0, 0.3, 0}},
      {2, {0.5, 0, 0.5, 0, 1.0, 0, 0.3, 0}},
      {2, {0.5, 0, 0.5, 1.0, 0, 0.6, 0, 0}},
      {2, {0.7, 0, 0.5, 1.0, 0, 0.4, 0, 0.4}},
      {2, {0.7, 0, 0.3, 0.5, 0, 0.4, 0, 0.4}},
      {2, {0.9, 0, 0.2, 0, 1.0, 0.5, 0, 0.5}},
      {3, {1, 1}},
      {4, {1, 1, 1}},
  };
  for (const Mix& mix : mixes) {
    const auto& names = kMusicGroups[mix.group];
    std::vector<Sound> layers = LoadGroup(mix.group);
    for (const Sound& layer : layers)
      ASSERT_TRUE(layer.loaded);
    double peak = MixPeak(layers, mix.shares);
    EXPECT_LT(peak, 0.95) << names.front() << " mix " << ::testing::PrintToString(mix.shares);
    EXPECT_GT(peak, 0.1) << names.front() << " mix " << ::testing::PrintToString(mix.shares)
                         << " is too quiet";
  }
}

// The scripted effects come in over their part's music at any moment, so the
// music's loudest peak plus the effect's own must stay below full scale.
TEST(GeneratedEffects, ScriptedEffectsFitOverTheirMusic) {
  struct Overlay {
    std::string effect;
    std::size_t group;
  };
  const Overlay overlays[] = {{"title fade sound.wav", 1},
                              {"tree1.wav", 4},
                              {"tree2.wav", 4},
                              {"tree3.wav", 4},
                              {"tree4.wav", 4},
                              {"tree5.wav", 4}};
  for (const Overlay& overlay : overlays) {
    Sound effect = Load(overlay.effect);
    ASSERT_TRUE(effect.loaded) << overlay.effect;
    std::vector<Sound> layers = LoadGroup(overlay.group);
    for (const Sound& layer : layers)
      ASSERT_TRUE(layer.loaded);
    double music = MixPeak(layers, std::vector<double>(layers.size(), 1.0));
    double peak = 0;
    for (const auto& channel : effect.channels)
      peak = std::max(peak, Peak(channel));
    EXPECT_LT(music + peak, 1.0) << overlay.effect;
  }
}

TEST(GeneratedEffects, ShortCleanAndBelowFullScale) {
  for (const Effect& effect : kEffects) {
    Sound sound = Load(effect.name);
    ASSERT_TRUE(sound.loaded) << effect.name;
    if (effect.panned) {
      EXPECT_EQ(sound.channels.size(), 1u) << effect.name;
    }
    EXPECT_LE(static_cast<double>(sound.Frames()) / sound.rate, effect.longest_seconds)
        << effect.name;
    for (const auto& channel : sound.channels) {
      double peak = Peak(channel);
      EXPECT_LT(peak, 0.9) << effect.name;
      EXPECT_GT(peak, 0.1) << effect.name;
      // Starting or stopping away from zero would click.
      EXPECT_LT(std::fabs(channel.front()), 0.01) << effect.name;
      EXPECT_LT(std::fabs(channel.back()), 0.01) << effect.name;
    }
  }
}

}  // namespace
