#pragma once
#include <vector>

#include "tools/assetgen/audio/soundfile.h"

namespace assetgen::audio {

// Each part of the game has its own piece; the files of one piece share tempo,
// key and length and are heard together (the opponents' layers in the mixes
// the match moves through).
std::vector<SoundFile> IntroMusic();       // intro_loop
std::vector<SoundFile> FirstMatchMusic();  // scene1loop1..3
std::vector<SoundFile> OpponentsMusic();   // low_snd, arpeg_1..4, speak_1..3
std::vector<SoundFile> PracticeMusic();    // scene02_lows, scene02_highs
std::vector<SoundFile> TreeMusic();        // treeloop1..3

}  // namespace assetgen::audio
