#pragma once
#include <cstddef>
#include <vector>

namespace assetgen::audio {

// A buffer of one or two channels of float samples: what an instrument part,
// a loop or an effect is rendered into before it is written.
//
//   Track track(2, frames);
//   track.AddSound(note, start, 0.5, -0.3);   // a mono note, a little left
//   track.Fold(loop_frames);                  // ringing tails wrap onto the start
class Track {
 public:
  Track(int channels, std::size_t frames);

  int Channels() const { return static_cast<int>(samples.size()); }
  std::size_t Frames() const { return samples.front().size(); }
  std::vector<float>& Channel(int channel) { return samples[channel]; }
  const std::vector<float>& Channel(int channel) const { return samples[channel]; }

  // Adds a mono sound from `start` on, at `gain`, with a constant-power pan in
  // [-1, 1] (ignored for a mono track). Whatever runs past the end is dropped.
  void AddSound(const std::vector<float>& sound, std::size_t start, double gain, double pan);
  void Scale(double gain);

  // Wraps everything after the first `loop_frames` back onto the start and
  // cuts the track there, so a loop that rings on into its next turn already
  // carries that ringing at its beginning and its seam is continuous.
  void Fold(std::size_t loop_frames);
  // Makes every channel average to zero.
  void RemoveDc();
  double Peak() const;
  // Over every channel and frame.
  double Rms() const;

 private:
  std::vector<std::vector<float>> samples;
};

}  // namespace assetgen::audio
