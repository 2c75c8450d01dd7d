/*
 * Renders every note of every part, mixes them in stereo and runs one shared reverb over the
 * whole. It takes two passes, because the buffer can't be sized until the notes show how far they
 * ring. The tail is folded back only after the reverb, so that echoes wrap round along with the
 * notes.
 */
#include "tools/assetgen/audio/loop.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio/instrument.h"
#include "tools/assetgen/audio/noise.h"
#include "tools/assetgen/audio/reverb.h"
#include "tools/assetgen/audio/units.h"

namespace assetgen::audio {
namespace {

// Time for the room's echoes to die away (below -70 dB) after the last note.
constexpr double kRoomTail = 4.0;
constexpr double kRoomSize = 0.78;
constexpr double kRoomDamping = 0.45;
constexpr double kRoomWidth = 0.9;

}  // namespace

Loop::Loop(double beats_per_minute, int beats)
    : frames_per_beat(60.0 * kSampleRate / beats_per_minute), beats(beats) {}

std::size_t Loop::Frames() const {
  // Rounding the whole length once, not each beat, keeps tempos with fractional beats from
  // drifting.
  return static_cast<std::size_t>(std::lround(frames_per_beat * beats));
}

Track Loop::Render(const std::vector<Part>& parts) const {
  double seconds_per_beat = frames_per_beat / kSampleRate;
  // Render the notes first to learn how far past the loop they ring.
  struct Placed {
    std::vector<float> sound;
    std::size_t start;
    double gain;
    double pan;
    double send;
  };
  std::vector<Placed> placed;
  // Starting from the loop length keeps a sparse or empty score at full length.
  std::size_t end = Frames();
  for (const Part& part : parts) {
    // Each part has its own seeded stream, so editing one leaves the random details of the others
    // alone.
    Noise noise(part.seed);
    for (const Note& note : part.score.Notes()) {
      std::vector<float> sound =
          part.instrument->Render(note.pitch, note.beats * seconds_per_beat, note.velocity, noise);
      auto start = static_cast<std::size_t>(std::lround(note.beat * frames_per_beat));
      // The draw happens even with zero spread, so changing spread doesn't disturb later notes.
      double pan = part.pan + part.spread * noise.Next();
      // This must come before the move below, which takes the sound's samples.
      end = std::max(end, start + sound.size());
      placed.push_back({std::move(sound), start, part.gain, pan, part.gain * part.reverb});
    }
  }

  std::size_t frames = end + static_cast<std::size_t>(kRoomTail * kSampleRate);
  Track mix(2, frames);
  std::vector<float> send(frames, 0.0f);
  for (const Placed& note : placed) {
    mix.AddSound(note.sound, note.start, note.gain, note.pan);
    float* out = send.data() + note.start;
    // The send is mono and ignores pan; a gain of 0.5 with reverb 0.6 feeds the room at 0.3.
    for (std::size_t i = 0; i < note.sound.size(); ++i)
      out[i] += static_cast<float>(note.sound[i] * note.send);
  }

  Reverb room(kRoomSize, kRoomDamping, kRoomWidth);
  std::vector<float>& left = mix.Channel(0);
  std::vector<float>& right = mix.Channel(1);
  for (std::size_t i = 0; i < frames; ++i) {
    double l = left[i], r = right[i];
    room.Process(send[i], l, r);
    left[i] = static_cast<float>(l);
    right[i] = static_cast<float>(r);
  }
  mix.Fold(Frames());
  // Done last, so the offset is removed from the folded loop as it will play.
  mix.RemoveDc();
  return mix;
}

}  // namespace assetgen::audio
