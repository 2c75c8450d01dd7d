#pragma once
// The fuzz targets' entry points: each hands one input to the loaders of one kind of data
// file, the way a file of the game's data folder reaches them, and tells whether the input
// was taken as a file of that kind. They must never crash, hang or leak, whatever the bytes.
// libFuzzer drives them (fuzz/, clang only); tests/fuzz replays them in every build.
//
//   for (const FuzzTarget& target : kFuzzTargets) {
//     bool taken = target.entry(bytes.data(), bytes.size());
//   }

#include <cstddef>
#include <cstdint>

// ofImage::loadImage.
bool FuzzPicture(const std::uint8_t* data, std::size_t size);
// A sound file decoded whole into OpenAL buffers, and read again as a looping stream is.
bool FuzzSound(const std::uint8_t* data, std::size_t size);
// ofTrueTypeFont::loadFont and string measuring, and the glyph outlines that
// drawStringAsShapes fills.
bool FuzzFont(const std::uint8_t* data, std::size_t size);
// ofxXmlSettings loading, reading and saving over the file.
bool FuzzSettings(const std::uint8_t* data, std::size_t size);
// The settings panels' load button: the file indexed and loaded into the parameters (which
// are set back to their defaults afterwards).
bool FuzzPanels(const std::uint8_t* data, std::size_t size);
// The --input reader.
bool FuzzInput(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
  const char* name;
  bool (*entry)(const std::uint8_t* data, std::size_t size);
};

inline constexpr FuzzTarget kFuzzTargets[] = {
    {"picture", FuzzPicture},   {"sound", FuzzSound},   {"font", FuzzFont},
    {"settings", FuzzSettings}, {"panels", FuzzPanels}, {"input", FuzzInput},
};
