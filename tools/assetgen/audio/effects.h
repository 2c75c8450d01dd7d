#pragma once
#include <vector>

#include "tools/assetgen/audio/soundfile.h"

namespace assetgen::audio {

// The one-shot sounds. Those the game pans (clicks, hits, bounces, glass, the
// card table) are mono; the title swell and the tree voices are stereo.
std::vector<SoundFile> TypingSounds();    // type2, weird3, weird4
std::vector<SoundFile> RallySounds();     // hit, hit2, bounce1..4
std::vector<SoundFile> OpponentSounds();  // glassbreak, cardtable
std::vector<SoundFile> TitleSound();      // title fade sound
std::vector<SoundFile> TreeVoices();      // tree1..5

}  // namespace assetgen::audio
