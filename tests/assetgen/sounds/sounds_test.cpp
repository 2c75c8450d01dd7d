// Checks the generated sound files as the game will hear them: readable,
// looping cleanly, at their part's level in the mixes the game plays, and effects that
// start and stop in silence without clipping.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sound/opponentmusic.h"
#include "tools/assetgen/audio/levels.h"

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

// The music of each part: layers that play together, looping, and so share tempo, length
// and channels; how many beats at what tempo they loop over; and the level their part of
// the game plays at, over the mixes the game makes of them (every layer at full volume, or
// for the opponents each opponent's row of layer shares).
struct Piece {
  std::vector<std::string> layers;
  double beats_per_minute;
  int beats;
  double level_db;
  std::vector<std::vector<double>> mixes;
  double fresh_seconds = 0;  // how long it plays before any bar comes round again
};

std::vector<std::vector<double>> OpponentMixes() {
  std::vector<std::vector<double>> mixes;
  for (const auto& row : OpponentMusic::kShares)
    mixes.emplace_back(row.begin(), row.end());
  return mixes;
}

const std::vector<Piece> kPieces = {
    {{"intro_loop.wav"}, 70, 16, assetgen::audio::kOpeningLevel, {{1}}},
    // The matches and the practice are heard for minutes: their pieces run long before they
    // come round again.
    {{"scene1loop1.wav", "scene1loop2.wav", "scene1loop3.wav"},
     100,
     96,
     assetgen::audio::kFirstMatchLevel,
     {{1, 1, 1}},
     48},
    {{"low_snd.wav", "arpeg_1.wav", "arpeg_2.wav", "arpeg_3.wav", "arpeg_4.wav", "speak_1.wav",
      "speak_2.wav", "speak_3.wav"},
     105,
     96,
     assetgen::audio::kOpponentsLevel,
     OpponentMixes(),
     48},
    {{"scene02_lows.wav", "scene02_highs.wav"},
     112,
     96,
     assetgen::audio::kPracticeLevel,
     {{1, 1}},
     48},
    {{"treeloop1.wav", "treeloop2.wav", "treeloop3.wav"},
     56,
     48,
     assetgen::audio::kTreePeopleLevel,
     {{1, 1, 1}},
     48},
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
  for (const Piece& piece : kPieces)
    names.insert(names.end(), piece.layers.begin(), piece.layers.end());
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

std::vector<Sound> LoadPiece(const Piece& piece) {
  std::vector<Sound> layers;
  for (const std::string& name : piece.layers)
    layers.push_back(Load(name));
  return layers;
}

// The layers played together, layer i at shares[i]: the loudest sample and the RMS.
struct Mix {
  double peak = 0;
  double rms = 0;
};

Mix MixOf(const std::vector<Sound>& layers, const std::vector<double>& shares) {
  Mix mix;
  double sum = 0;
  const std::size_t channels = layers.front().channels.size();
  for (std::size_t c = 0; c < channels; ++c) {
    for (std::size_t i = 0; i < layers.front().Frames(); ++i) {
      double value = 0;
      for (std::size_t l = 0; l < layers.size(); ++l)
        value += shares[l] * layers[l].channels[c][i];
      mix.peak = std::max(mix.peak, std::fabs(value));
      sum += value * value;
    }
  }
  mix.rms = std::sqrt(sum / static_cast<double>(channels * layers.front().Frames()));
  return mix;
}

double Decibels(double level) {
  return 20 * std::log10(level);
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

// Every layer of a piece is exactly its beats long at its tempo, so the layers stay
// together turn after turn; it is not clipped; and it joins itself without a click:
// jumping from the last sample back to the first must be no bigger a step than the
// music takes anywhere inside the file, nor much bigger than the steps right beside the
// seam. A tail cut off at the end, or one missing from the start, shows up as a click
// there even when louder moments hide it in the file as a whole.
TEST(GeneratedMusic, EveryLoopKeepsItsTempoLengthAndSeam) {
  for (const Piece& piece : kPieces) {
    const double seconds = piece.beats * 60 / piece.beats_per_minute;
    const auto frames = static_cast<std::size_t>(std::lround(seconds * 44100));
    std::size_t channels = 0;
    for (const std::string& name : piece.layers) {
      Sound sound = Load(name);
      ASSERT_TRUE(sound.loaded) << name;
      EXPECT_EQ(sound.Frames(), frames) << name << " is not " << seconds << " s long";
      if (channels == 0)
        channels = sound.channels.size();
      EXPECT_EQ(sound.channels.size(), channels) << name;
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
        EXPECT_LT(Peak(channel), 0.99) << name << " is clipped";
      }
    }
  }
}

// How a bar sounds, coarsely: for every half beat, the energy near each semitone from C2
// to C7 of the layers played together, each as the square root of its amplitude so that
// the quieter voices count beside the bass. A bar played again has the same notes at the same
// places, however a player's hand moves them a little; a new bar has other notes somewhere.
std::vector<double> BarPrint(const std::vector<double>& mono, std::size_t begin,
                             std::size_t half_beat) {
  constexpr int kLowest = 36, kHighest = 96;
  std::vector<double> print;
  for (std::size_t block = begin; block < begin + 8 * half_beat; block += half_beat) {
    for (int pitch = kLowest; pitch <= kHighest; ++pitch) {
      const double frequency = 440 * std::pow(2.0, (pitch - 69) / 12.0);
      const double coefficient = 2 * std::cos(2 * M_PI * frequency / 44100);
      double s1 = 0, s2 = 0;
      for (std::size_t i = block; i < block + half_beat; ++i) {
        const double s = mono[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
      }
      print.push_back(
          std::sqrt(std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2))));
    }
  }
  return print;
}

double Likeness(const std::vector<double>& a, const std::vector<double>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += a[i] * b[i];
    aa += a[i] * a[i];
    bb += b[i] * b[i];
  }
  return ab / std::sqrt(aa * bb);
}

// A long loop made of a short phrase played over and over would tire the ear as the short
// loop did: in the pieces that must stay fresh, no two bars of a turn are alike.
TEST(GeneratedMusic, LongPiecesPlayNoBarTwiceInATurn) {
  for (const Piece& piece : kPieces) {
    if (piece.fresh_seconds == 0)
      continue;
    EXPECT_GE(piece.beats * 60 / piece.beats_per_minute, piece.fresh_seconds)
        << piece.layers.front();
    std::vector<Sound> layers = LoadPiece(piece);
    for (const Sound& layer : layers)
      ASSERT_TRUE(layer.loaded);
    std::vector<double> mono(layers.front().Frames(), 0.0);
    for (const Sound& layer : layers)
      for (const auto& channel : layer.channels)
        for (std::size_t i = 0; i < mono.size(); ++i)
          mono[i] += channel[i];
    const auto half_beat = static_cast<std::size_t>(30 * 44100 / piece.beats_per_minute);
    std::vector<std::vector<double>> bars;
    for (int bar = 0; bar < piece.beats / 4; ++bar)
      bars.push_back(BarPrint(mono, static_cast<std::size_t>(bar) * 8 * half_beat, half_beat));
    // Bars whose notes are all the same come out above 0.93 however they are played;
    // the same bar heard again, above 0.99.
    constexpr double kAlike = 0.9;
    for (std::size_t a = 0; a < bars.size(); ++a)
      for (std::size_t b = a + 1; b < bars.size(); ++b)
        EXPECT_LT(Likeness(bars[a], bars[b]), kAlike)
            << piece.layers.front() << ": bar " << b + 1 << " sounds as bar " << a + 1;
  }
}

// The mixes the game plays: each part's music averages its part's level (within a
// decibel), so the chapters rise and fall, and no mix comes near full scale.
TEST(GeneratedMusic, EveryPartPlaysAtItsLevelBelowFullScale) {
  for (const Piece& piece : kPieces) {
    std::vector<Sound> layers = LoadPiece(piece);
    for (const Sound& layer : layers)
      ASSERT_TRUE(layer.loaded);
    double power = 0;
    for (const std::vector<double>& shares : piece.mixes) {
      Mix mix = MixOf(layers, shares);
      EXPECT_LT(mix.peak, 0.95) << piece.layers.front() << " mix "
                                << ::testing::PrintToString(shares);
      EXPECT_GT(mix.peak, 0.1) << piece.layers.front() << " mix "
                               << ::testing::PrintToString(shares) << " is too quiet";
      power += mix.rms * mix.rms;
    }
    double level = Decibels(std::sqrt(power / piece.mixes.size()));
    EXPECT_NEAR(level, piece.level_db, 1.0) << piece.layers.front();
  }
}

// The median level of a part's music, over 50 ms windows of the mixes the game plays, as a
// player hears it from moment to moment.
double MedianLevel(const std::vector<Sound>& layers,
                   const std::vector<std::vector<double>>& mixes) {
  constexpr std::size_t kWindow = 44100 / 20;
  std::vector<double> levels;
  const std::size_t channels = layers.front().channels.size();
  for (const std::vector<double>& shares : mixes) {
    for (std::size_t begin = 0; begin + kWindow <= layers.front().Frames(); begin += kWindow) {
      double sum = 0;
      for (std::size_t c = 0; c < channels; ++c)
        for (std::size_t i = begin; i < begin + kWindow; ++i) {
          double value = 0;
          for (std::size_t l = 0; l < layers.size(); ++l)
            value += shares[l] * layers[l].channels[c][i];
          sum += value * value;
        }
      levels.push_back(Decibels(std::sqrt(sum / static_cast<double>(channels * kWindow))));
    }
  }
  std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
  return levels[levels.size() / 2];
}

// The parts' music rises and falls in steps: from one part to the next (and from the tree
// people round to the opening, when the game is played again) at most 3 dB, so no change of
// scene drops off a cliff, and 4 dB or more between the quietest and the fullest, so the game
// has a shape.
TEST(GeneratedMusic, PartsStepGentlyAndStillRiseAndFall) {
  std::vector<double> medians;
  for (const Piece& piece : kPieces) {
    std::vector<Sound> layers = LoadPiece(piece);
    for (const Sound& layer : layers)
      ASSERT_TRUE(layer.loaded);
    medians.push_back(MedianLevel(layers, piece.mixes));
  }
  for (std::size_t part = 0; part < medians.size(); ++part) {
    const std::size_t next = (part + 1) % medians.size();
    EXPECT_LE(std::fabs(medians[next] - medians[part]), 3.0)
        << kPieces[part].layers.front() << " to " << kPieces[next].layers.front();
  }
  const auto [quietest, fullest] = std::minmax_element(medians.begin(), medians.end());
  EXPECT_GE(*fullest - *quietest, 4.0);
}

// Effects come in over their part's music at any moment and, the panned ones, hard on one
// side; some come two at once, started in the same frame (a hit and the bounce off the
// racket, the hit that breaks the glass, the bounce that lands the card). The loudest peak of
// the part's mixes plus the pair played together must stay below -1 dBFS.
TEST(GeneratedEffects, EffectsFitOverTheirPartsMusic) {
  constexpr double kMinusOneDecibel = 0.891;
  const std::vector<std::string> hits = {"hit.wav", "hit2.wav"};
  const std::vector<std::string> bounces = {"bounce1.wav", "bounce2.wav", "bounce3.wav",
                                            "bounce4.wav"};
  struct Overlay {
    std::size_t piece;
    std::vector<std::string> effects;
    std::vector<std::string> with;  // started in the same frame, if any
  };
  const Overlay overlays[] = {
      {1, {"title fade sound.wav"}, {}},
      {2, {"glassbreak.wav"}, hits},
      {2, {"cardtable.wav"}, bounces},
      {4, {"tree1.wav", "tree2.wav", "tree3.wav", "tree4.wav", "tree5.wav"}, bounces},
      {1, hits, bounces},
      {2, hits, bounces},
      {3, hits, bounces},
      {4, hits, bounces},
  };
  // The loudest sample of a sound and a mono one started with it, on any channel.
  auto together = [](const Sound& a, const Sound* b) {
    double peak = 0;
    for (const auto& channel : a.channels)
      for (std::size_t i = 0; i < a.Frames(); ++i) {
        const double second = b != nullptr && i < b->Frames() ? b->channels.front()[i] : 0.0;
        peak = std::max(peak, std::fabs(channel[i] + second));
      }
    return peak;
  };
  for (const Overlay& overlay : overlays) {
    const Piece& piece = kPieces[overlay.piece];
    std::vector<Sound> layers = LoadPiece(piece);
    for (const Sound& layer : layers)
      ASSERT_TRUE(layer.loaded);
    double music = 0;
    for (const std::vector<double>& shares : piece.mixes)
      music = std::max(music, MixOf(layers, shares).peak);
    for (const std::string& name : overlay.effects) {
      Sound effect = Load(name);
      ASSERT_TRUE(effect.loaded) << name;
      EXPECT_LT(music + together(effect, nullptr), kMinusOneDecibel)
          << name << " over " << piece.layers.front();
      for (const std::string& other : overlay.with) {
        Sound second = Load(other);
        ASSERT_TRUE(second.loaded) << other;
        EXPECT_LT(music + together(effect, &second), kMinusOneDecibel)
            << name << " with " << other << " over " << piece.layers.front();
      }
    }
  }
}

// The first match types a letter every frame. A click that lasts past the next frame's,
// even played a fifth slower, piles up on it into a buzz at the frame rate; a sharp,
// spiky one (a high crest factor, peak over RMS) ticks where a soft one purrs.
TEST(GeneratedEffects, TypingClicksEndBeforeTheNextFrameAndAreSoft) {
  for (const char* name : {"type2.wav", "weird3.wav", "weird4.wav"}) {
    Sound sound = Load(name);
    ASSERT_TRUE(sound.loaded) << name;
    const double played = static_cast<double>(sound.Frames()) / sound.rate / 0.8;
    EXPECT_LT(played, 1.0 / 60) << name;
    const std::vector<float>& click = sound.channels.front();
    double sum = 0;
    for (float sample : click)
      sum += static_cast<double>(sample) * sample;
    const double rms = std::sqrt(sum / static_cast<double>(click.size()));
    EXPECT_LT(Peak(click) / rms, 4.0) << name << " is too spiky";
    EXPECT_LT(Peak(click), 0.3) << name << " is too loud";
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
