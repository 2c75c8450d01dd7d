#pragma once
#include <string>

namespace assetgen {
// Writes every sound the game loads (16-bit 44.1 kHz WAV) into directory.
void WriteSounds(const std::string& directory);
}  // namespace assetgen
