#include "scene/workerpicture.h"

#include <exception>
#include <memory>
#include <utility>

namespace {

// The worker's part: pixels only, no GL; empty for a missing or broken file.
ofPixels Decode(const std::string& path) {
  ofPixels pixels;
  ofLoadImage(pixels, path);
  return pixels;
}

}  // namespace

WorkerPicture::WorkerPicture(const std::string& file_name)
    : decoded(std::async(std::launch::async, Decode, ofToDataPath(file_name))) {}

std::vector<WorkerPicture> WorkerPicture::InTurn(const std::vector<std::string>& file_names) {
  std::vector<WorkerPicture> pictures;
  if (file_names.empty())
    return pictures;
  std::vector<std::string> paths;
  for (const std::string& file_name : file_names)
    paths.push_back(ofToDataPath(file_name));
  // All but the last are handed over through promises; the last is the worker's
  // own result, whose future waits for the worker to end before it goes.
  std::vector<std::promise<ofPixels>> promises(paths.size() - 1);
  for (std::promise<ofPixels>& promise : promises)
    pictures.push_back(WorkerPicture(promise.get_future()));
  pictures.push_back(WorkerPicture(
      std::async(std::launch::async, [paths, promises = std::move(promises)]() mutable {
        for (size_t k = 0; k < promises.size(); ++k) {
          try {
            promises[k].set_value(Decode(paths[k]));
          } catch (...) {
            promises[k].set_exception(std::current_exception());
          }
        }
        return Decode(paths.back());
      })));
  return pictures;
}

const ofImage& WorkerPicture::Image() {
  if (decoded.valid()) {
    const ofPixels pixels = decoded.get();
    if (pixels.isAllocated())
      image.setFromPixels(pixels);
  }
  return image;
}
