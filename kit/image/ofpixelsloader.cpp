/*
 * Hands each request to one worker thread through queue_ and returns its result through a promise
 * and future. The mutex guards queue_ and stopping_, and changed_ wakes the worker when either
 * changes.
 */
#include "kit/image/ofpixelsloader.h"

#include <exception>
#include <utility>

#include "kit/image/ofimage.h"
#include "kit/utils/ofdatapath.h"

ofPixelsLoader::~ofPixelsLoader() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable())
    worker_.join();
}

std::future<ofPixels> ofPixelsLoader::load(const std::string& fileName) {
  Request request{ofToDataPath(fileName), {}};
  std::future<ofPixels> pixels = request.pixels.get_future();
#ifdef __EMSCRIPTEN__
  ofPixels decoded;
  ofLoadImage(decoded, request.path);
  request.pixels.set_value(std::move(decoded));
  return pixels;
#else
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(request));
  }
  changed_.notify_all();
  // Starting the thread after the notification loses nothing: the worker tests the queue before it
  // sleeps.
  if (!worker_.joinable())
    worker_ = std::thread(&ofPixelsLoader::work, this);
  return pixels;
#endif
}

void ofPixelsLoader::dropQueued() {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
}

void ofPixelsLoader::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_)
      return;
    Request request = std::move(queue_.front());
    queue_.pop_front();
    // Unlocked while decoding, so load() and dropQueued() need not wait for a picture to finish.
    lock.unlock();
    try {
      ofPixels pixels;
      ofLoadImage(pixels, request.path);
      request.pixels.set_value(std::move(pixels));
    } catch (...) {
      // An exception leaving the thread would end the program, so it goes to whoever calls get().
      request.pixels.set_exception(std::current_exception());
    }
    lock.lock();
  }
}
