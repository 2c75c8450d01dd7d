/*
 * Writes a WAV file for each given name into a temporary folder and then makes that folder the
 * data path root, so that sounds are found there by their bare file names. The files all hold the
 * same tone; only their names differ.
 */
#include "game/sound/soundfolder.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "kit/of.h"

namespace {

void WriteTone(const std::string& file) {
  constexpr int kRate = 8000;
  constexpr int kSeconds = 30;
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
  // 8000 samples a second for 30 seconds make 240000 samples on the single channel.
  std::vector<short> samples(kRate * kSeconds);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A peak of 800 out of 32767 is about 2.4% of full scale.
    samples[i] = static_cast<short>(800 * std::sin(2 * M_PI * 220 * i / kRate));
  }
  sf_write_short(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(sound);
}

}  // namespace

SoundFolder::SoundFolder(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    WriteTone((folder.Path() / name).string());
  ofSetDataPathRoot(folder.Path().string());
}

std::vector<std::string> SoundFolder::Soundtrack() {
  return {"intro_loop.wav",   "scene1loop1.wav",
          "scene1loop2.wav",  "scene1loop3.wav",
          "scene02_lows.wav", "scene02_highs.wav",
          "treeloop1.wav",    "treeloop2.wav",
          "treeloop3.wav",    "title fade sound.wav",
          "tree1.wav",        "tree2.wav",
          "tree3.wav",        "tree4.wav",
          "tree5.wav",        "low_snd.wav",
          "arpeg_1.wav",      "arpeg_2.wav",
          "arpeg_3.wav",      "arpeg_4.wav",
          "speak_1.wav",      "speak_2.wav",
          "speak_3.wav"};
}
