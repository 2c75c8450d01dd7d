#pragma once
// Decodes pictures into pixels on a worker thread of its own, one at a time in the order they
// were asked for, so that a scene's pictures are read while it sets up or plays and the frame
// thread has only their textures to make. Names are taken in the data folder as it is when
// they are asked for. A missing or corrupt file gives one line on stderr, as ofLoadImage does,
// and empty pixels. The worker starts with the first picture asked for; the loader itself is
// used from one thread. Where there are no threads (the browser build) a picture is decoded
// as it is asked for, and nothing is ever queued.
//
//   ofPixelsLoader loader;
//   std::future<ofPixels> card = loader.load("3.png");   // decoding from now on
//   ...
//   image.setFromPixels(card.get());                     // waits only if it is not done yet

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "kit/graphics/ofpixels.h"

class ofPixelsLoader {
 public:
  ofPixelsLoader() = default;
  // Drops the pictures not yet begun and waits for the one being decoded.
  ~ofPixelsLoader();
  ofPixelsLoader(const ofPixelsLoader&) = delete;
  ofPixelsLoader& operator=(const ofPixelsLoader&) = delete;

  // Decoded after every picture asked for before it.
  std::future<ofPixels> load(const std::string& fileName);
  // Forgets the pictures not yet begun, so that one asked for next is the next decoded: their
  // futures never get a value (get() throws std::future_error). The one being decoded goes on.
  void dropQueued();

 private:
  struct Request {
    std::string path;
    std::promise<ofPixels> pixels;
  };

  void work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Request> queue_;
  bool stopping_ = false;
  std::thread worker_;
};
