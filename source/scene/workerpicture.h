#pragma once
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "kit/of.h"

// A picture from the data folder that the kit's loader decodes on a worker thread from the
// moment it is made, while the scene sets up, and that becomes a texture on the frame thread
// the first time it is asked for (waiting for the decode if it has not finished). A missing or
// broken file gives one line on stderr and the picture stays empty: it draws nothing.
//
//   WorkerPicture background("tree bg.png");        // its own worker starts now
//   std::vector<WorkerPicture> trees = WorkerPicture::InTurn({"tree1.png", "tree2.png"});
//   background.Image().draw(0, 0);                  // frame thread only
class WorkerPicture {
 public:
  WorkerPicture() = default;
  explicit WorkerPicture(const std::string& file_name);
  // One worker for all of them, in order, so they never compete for the
  // processor; each picture waits only for its own decode.
  static std::vector<WorkerPicture> InTurn(const std::vector<std::string>& file_names);

  const ofImage& Image();

 private:
  WorkerPicture(std::shared_ptr<ofPixelsLoader> loader, const std::string& file_name);

  // Shared by the pictures decoded in turn, until each has its pixels: the worker ends
  // once they all have.
  std::shared_ptr<ofPixelsLoader> loader;
  std::future<ofPixels> decoded;
  ofImage image;
};
