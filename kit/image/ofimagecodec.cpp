#include "kit/image/ofimagecodec.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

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
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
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
