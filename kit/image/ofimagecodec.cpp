#include "kit/image/ofimagecodec.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The game's pictures are all PNG; stb_image's other decoders would only widen what a
// damaged or hostile file can reach.
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
// Pictures are decoded off the frame thread too: the decoder's failure reason must be kept
// per thread, or one thread's error could name another thread's file.
#ifndef STBI_THREAD_LOCAL
#error "stb_image keeps its failure reason in a global here"
#endif
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

// Larger than any texture the game draws. Refused before decoding, since the decoder sets
// aside room for the whole picture from its header alone.
constexpr int kMaxSide = 8192;

// Checks a PNG's chunk framing before stb_image sees it: false when a chunk's declared
// length runs past the end of the file, since stb_image sets aside that much room before
// reading the chunk (a few bytes could ask for gigabytes). Drops empty IDAT chunks, which
// carry nothing and which stb_image would copy from a null buffer. Other files are left to
// stb_image to refuse.
bool checkChunks(std::vector<unsigned char>& bytes) {
  constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  constexpr std::size_t kHeader = 8, kFraming = 12;  // length and type; and the CRC
  if (bytes.size() < sizeof kSignature ||
      !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
    return true;
  std::size_t at = sizeof kSignature, kept = at;
  while (bytes.size() - at >= kHeader) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) length = length << 8 | bytes[at + i];
    if (bytes.size() - at < kFraming || length > bytes.size() - at - kFraming) return false;
    const std::size_t chunk = kFraming + length;
    if (length != 0 || !std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IDAT")) {
      std::copy(bytes.begin() + at, bytes.begin() + at + chunk, bytes.begin() + kept);
      kept += chunk;
    }
    at += chunk;
  }
  std::copy(bytes.begin() + at, bytes.end(), bytes.begin() + kept);
  bytes.resize(kept + (bytes.size() - at));
  return true;
}

std::string lowerExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

bool ofImageCodec::load(const std::string& path, ofPixels& pixels, std::string& error) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    error = "cannot load picture " + path + ": no such file";
    return false;
  }
  // Read in one go: a character at a time costs a picture's worth of milliseconds.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<unsigned char> bytes;
  const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (length > 0) {
    bytes.resize(static_cast<std::size_t>(length));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), length);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (!in.is_open() || length < 0 || in.bad()) {
    error = "cannot load picture " + path + ": cannot read the file";
    return false;
  }
  if (!checkChunks(bytes)) {
    error = "cannot load picture " + path + ": a chunk runs past the end of the file";
    return false;
  }
  const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
  int w = 0, h = 0, channels = 0;
  if (stbi_info_from_memory(bytes.data(), size, &w, &h, &channels) &&
      (w > kMaxSide || h > kMaxSide)) {
    error = "cannot load picture " + path + ": " + std::to_string(w) + " x " +
            std::to_string(h) + " is larger than " + std::to_string(kMaxSide) + " on a side";
    return false;
  }
  unsigned char* data = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
  if (!data) {
    error = "cannot load picture " + path + ": " + stbi_failure_reason();
    return false;
  }
  pixels.setFromPixels(data, w, h, 4);
  stbi_image_free(data);
  return true;
}

bool ofImageCodec::save(const std::string& path, const ofPixels& pixels, std::string& error) {
  if (!pixels.isAllocated()) {
    error = "cannot save picture " + path + ": the image is empty";
    return false;
  }
  int w = pixels.getWidth(), h = pixels.getHeight(), n = pixels.getNumChannels();
  const unsigned char* data = pixels.getPixels();
  std::string extension = lowerExtension(path);
  int ok = 0;
  if (extension == ".bmp") {
    ok = stbi_write_bmp(path.c_str(), w, h, n, data);
  } else if (extension == ".tga") {
    ok = stbi_write_tga(path.c_str(), w, h, n, data);
  } else if (extension == ".jpg" || extension == ".jpeg") {
    ok = stbi_write_jpg(path.c_str(), w, h, n, data, 90);
  } else {
    ok = stbi_write_png(path.c_str(), w, h, n, data, w * n);
  }
  if (!ok) {
    error = "cannot save picture " + path + ": cannot write the file";
    return false;
  }
  return true;
}
