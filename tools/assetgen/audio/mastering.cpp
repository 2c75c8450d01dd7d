#include "tools/assetgen/audio/mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "tools/assetgen/audio/reverb.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {

// The limiter starts to turn the gain down this long before a peak, and lets it back up
// with this time constant after it: slow enough not to be heard as a pumping or a buzz.
constexpr double kLookAhead = 0.004;
constexpr double kRelease = 0.15;
// A layer that plays at a small share may be louder in its file than in any mix, but the
// file itself must not reach full scale either.
constexpr double kFileCeiling = 0.98;
// The most level, in dB, that the limiter may take off a piece.
constexpr double kMostLimiting = 3;

// Scales frame i of every channel by `scale` times gain[i].
void Apply(Track& track, double scale, const std::vector<double>& gain) {
  for (int c = 0; c < track.Channels(); ++c) {
    std::vector<float>& channel = track.Channel(c);
    for (std::size_t i = 0; i < channel.size(); ++i)
      channel[i] = static_cast<float>(channel[i] * scale * gain[i]);
  }
}

// The mixes of a group as the game plays them, frame by frame.
struct Mixes {
  std::vector<double> power;    // the sum of squares over the mixes and channels
  std::vector<double> loudest;  // the largest magnitude of any mix and channel
  double count = 0;             // how many samples the power sums up
};

Mixes Measure(const std::vector<SoundFile>& layers, const std::vector<std::vector<double>>& mixes) {
  const Track& first = layers.front().track;
  Mixes measured;
  measured.power.assign(first.Frames(), 0.0);
  measured.loudest.assign(first.Frames(), 0.0);
  measured.count = static_cast<double>(mixes.size() * first.Channels() * first.Frames());
  for (const std::vector<double>& shares : mixes) {
    for (int c = 0; c < first.Channels(); ++c) {
      for (std::size_t i = 0; i < first.Frames(); ++i) {
        double sum = 0;
        for (std::size_t layer = 0; layer < layers.size() && layer < shares.size(); ++layer)
          sum += shares[layer] * layers[layer].track.Channel(c)[i];
        measured.power[i] += sum * sum;
        measured.loudest[i] = std::max(measured.loudest[i], std::fabs(sum));
      }
    }
  }
  return measured;
}

// The limiter's gain for a loop whose frames each allow at most `allowed[i]`, computed
// round the loop: the least allowance over the look-ahead, released slowly, then averaged
// over the look-ahead so it never steps. That average, at a peak, is taken over frames
// whose look-ahead all reach the peak, so it never lets the peak through.
std::vector<double> LimiterGain(const std::vector<double>& allowed) {
  const std::size_t frames = allowed.size();
  const auto ahead = std::min(frames, static_cast<std::size_t>(kLookAhead * kSampleRate));
  std::vector<double> least(frames);
  std::deque<std::size_t> window;  // frames of rising allowance; the front is the least
  for (std::size_t j = 0; j < frames + ahead; ++j) {
    while (!window.empty() && allowed[window.back() % frames] >= allowed[j % frames])
      window.pop_back();
    window.push_back(j);
    if (j < ahead)
      continue;
    std::size_t i = j - ahead;
    while (window.front() < i)
      window.pop_front();
    least[i] = allowed[window.front() % frames];
  }
  // Twice round, so the start of the loop carries the release of its end.
  const double recover = 1 - std::exp(-1 / (kRelease * kSampleRate));
  std::vector<double> released(frames);
  double gain = 1;
  for (int turn = 0; turn < 2; ++turn) {
    for (std::size_t i = 0; i < frames; ++i) {
      gain = std::min(least[i], gain + (1 - gain) * recover);
      released[i] = gain;
    }
  }
  const std::size_t span = std::max<std::size_t>(1, ahead);
  double sum = 0;
  for (std::size_t k = frames - span + 1; k < frames; ++k)
    sum += released[k];
  std::vector<double> smooth(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    sum += released[i];
    smooth[i] = sum / static_cast<double>(span);
    sum -= released[(i + frames - span + 1) % frames];
  }
  return smooth;
}

}  // namespace

void Balance(std::vector<SoundFile>& layers, const std::vector<double>& rms_db) {
  for (std::size_t layer = 0; layer < layers.size() && layer < rms_db.size(); ++layer) {
    double rms = layers[layer].track.Rms();
    if (rms > 0)
      layers[layer].track.Scale(std::pow(10.0, rms_db[layer] / 20) / rms);
  }
}

void LimitCrest(std::vector<SoundFile>& layers, double crest_db) {
  for (SoundFile& layer : layers) {
    Track& track = layer.track;
    const double ceiling = track.Rms() * std::pow(10.0, crest_db / 20);
    std::vector<double> allowed(track.Frames(), 1.0);
    for (int c = 0; c < track.Channels(); ++c)
      for (std::size_t i = 0; i < track.Frames(); ++i) {
        const double peak = std::fabs(track.Channel(c)[i]);
        if (peak > ceiling)
          allowed[i] = std::min(allowed[i], ceiling / peak);
      }
    Apply(track, 1, LimiterGain(allowed));
  }
}

void Level(std::vector<SoundFile>& layers, const std::vector<std::vector<double>>& mixes,
           double rms_db, double ceiling) {
  const Mixes measured = Measure(layers, mixes);
  // The limiter's gain, the same for every layer, under a common gain.
  auto limiter = [&](double gain) {
    std::vector<double> allowed(measured.power.size());
    for (std::size_t i = 0; i < allowed.size(); ++i) {
      double peak = gain * measured.loudest[i];
      allowed[i] = peak > ceiling ? ceiling / peak : 1.0;
    }
    return LimiterGain(allowed);
  };
  auto level_db = [&](double gain) {
    const std::vector<double> limit = limiter(gain);
    double sum = 0;
    for (std::size_t i = 0; i < limit.size(); ++i)
      sum += gain * gain * limit[i] * limit[i] * measured.power[i];
    return 10 * std::log10(std::max(sum / measured.count, 1e-30));
  };
  // Without the limiter this gain would do; the limiter takes a little level off, so a
  // little more gain is needed, and as the limited level only grows with the gain, halving
  // the interval finds it (to a thousandth of a decibel). A piece that needs more than
  // kMostLimiting is too spiky for its level and stays short of it.
  double sum = 0;
  for (double power : measured.power)
    sum += power;
  if (sum <= 0)
    return;
  double low = rms_db - 10 * std::log10(sum / measured.count), high = low + kMostLimiting;  // in dB
  for (int step = 0; step < 12; ++step) {
    double middle = (low + high) / 2;
    (level_db(std::pow(10.0, middle / 20)) < rms_db ? low : high) = middle;
  }
  const double gain = std::pow(10.0, low / 20);
  const std::vector<double> limit = limiter(gain);
  for (SoundFile& layer : layers) {
    Apply(layer.track, gain, limit);
    if (layer.track.Peak() > kFileCeiling)
      throw std::runtime_error(layer.name + " would clip at its part's level");
  }
}

void Normalize(Track& track, double peak) {
  double loudest = track.Peak();
  if (loudest > 0)
    track.Scale(peak / loudest);
}

Track FinishMono(const std::vector<float>& sound, double peak) {
  Track track(1, sound.size());
  track.AddSound(sound, 0, 1, 0);
  track.RemoveDc();
  Normalize(track, peak);
  return track;
}

Track InRoom(const std::vector<float>& sound, double wet, double tail) {
  constexpr double kFadeOut = 0.3;
  std::size_t frames = sound.size() + static_cast<std::size_t>(tail * kSampleRate);
  Track track(2, frames);
  track.AddSound(sound, 0, 1, 0);
  Reverb room(0.7, 0.5, 1.0);
  std::size_t fade = std::min(frames, static_cast<std::size_t>(kFadeOut * kSampleRate));
  for (std::size_t i = 0; i < frames; ++i) {
    double l = track.Channel(0)[i], r = track.Channel(1)[i];
    room.Process(i < sound.size() ? sound[i] * wet : 0.0, l, r);
    double edge = i + fade >= frames ? static_cast<double>(frames - 1 - i) / fade : 1.0;
    track.Channel(0)[i] = static_cast<float>(l * edge);
    track.Channel(1)[i] = static_cast<float>(r * edge);
  }
  track.RemoveDc();
  return track;
}

}  // namespace assetgen::audio
