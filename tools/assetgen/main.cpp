// assetgen OUTDIR: paints every picture and renders every sound the game loads into OUTDIR.
// The output is the same, byte for byte, on every run: all randomness is seeded.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "tools/assetgen/audio/soundset.h"
#include "tools/assetgen/pictures/pictureset.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen OUTDIR\n");
    return 2;
  }
  const std::string directory = argv[1];
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", directory.c_str(),
                 error.message().c_str());
    return 1;
  }
  // Sounds and pictures share nothing, so they are made side by side.
  bool sounds_written = true;
  std::thread sounds([&] {
    try {
      assetgen::WriteSounds(directory);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "assetgen: sounds: %s\n", e.what());
      sounds_written = false;
    }
  });
  bool pictures_written = assetgen::WritePictures(directory);
  sounds.join();
  return pictures_written && sounds_written ? 0 : 1;
}
