#pragma once
#include <string>

namespace assetgen {
// Writes every picture the game loads (RGBA PNG) into directory; false when a file could
// not be written (each failure is reported on standard error).
bool WritePictures(const std::string& directory);
}  // namespace assetgen
