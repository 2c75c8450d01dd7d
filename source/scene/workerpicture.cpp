/*
 * Loads pictures off the frame thread: construction starts the decode and keeps a future, which
 * Image() collects once to fill the image.
 */
#include "scene/workerpicture.h"

#include <utility>

WorkerPicture::WorkerPicture(const std::string& file_name)
    : WorkerPicture(std::make_shared<ofPixelsLoader>(), file_name) {}

// The parameter has been moved from, so the load goes through this->loader, which is declared, and
// so initialised, before decoded.
WorkerPicture::WorkerPicture(std::shared_ptr<ofPixelsLoader> loader, const std::string& file_name)
    : loader(std::move(loader)), decoded(this->loader->load(file_name)) {}

std::vector<WorkerPicture> WorkerPicture::InTurn(const std::vector<std::string>& file_names) {
  const auto loader = std::make_shared<ofPixelsLoader>();
  std::vector<WorkerPicture> pictures;
  for (const std::string& file_name : file_names)
    pictures.push_back(WorkerPicture(loader, file_name));
  return pictures;
}

const ofImage& WorkerPicture::Image() {
  if (decoded.valid()) {
    const ofPixels pixels = decoded.get();
    loader.reset();
    if (pixels.isAllocated())
      image.setFromPixels(pixels);
  }
  return image;
}
