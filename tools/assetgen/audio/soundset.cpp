/*
 * Runs the sound makers in turn and writes what they return as WAV files under one directory.
 */
#include "tools/assetgen/audio/soundset.h"

#include "tools/assetgen/audio/effects.h"
#include "tools/assetgen/audio/music.h"
#include "tools/assetgen/audio/wavfile.h"

namespace assetgen {

void WriteSounds(const std::string& directory) {
  using Maker = std::vector<audio::SoundFile> (*)();
  const Maker makers[] = {audio::IntroMusic,    audio::FirstMatchMusic, audio::OpponentsMusic,
                          audio::PracticeMusic, audio::TreeMusic,       audio::TypingSounds,
                          audio::RallySounds,   audio::OpponentSounds,  audio::TitleSound,
                          audio::TreeVoices};
  // One maker's tracks are rendered, written and freed before the next maker runs, so the whole
  // set is never in memory at once.
  for (Maker make : makers)
    for (const audio::SoundFile& file : make())
      audio::WavFile::Write(directory + "/" + file.name, file.track);
}

}  // namespace assetgen
