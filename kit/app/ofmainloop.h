#pragma once
// The frame loop, one frame at a time, for ofRunApp and for benchmarks that time frames.
//
//   ofMainLoop loop(new Game);          // takes ownership
//   if (loop.start()) {
//     while (loop.frame()) {}
//   }
//   int status = loop.finish();

#include <fstream>
#include <vector>

#include "kit/app/ofbaseapp.h"
#include "kit/app/ofinputevent.h"

class ofMainLoop {
 public:
  explicit ofMainLoop(ofBaseApp* app);
  ~ofMainLoop();
  ofMainLoop(const ofMainLoop&) = delete;
  ofMainLoop& operator=(const ofMainLoop&) = delete;

  // Reads the input file, opens the record file, resets the clock and calls setup(). False
  // (status 2, nothing run) when the input file cannot be replayed or no window is open
  // (status 1).
  bool start();
  // One frame; false when the loop should end.
  bool frame();
  // exit() (when started), deletes the app, shuts the sound down, closes the window;
  // returns the exit status.
  int finish();

 private:
  void pollWindowEvents();
  void deliver(const ofInputEvent& event);
  void takeScreenshots(long long frameNumber);

  ofBaseApp* app_;
  bool started_ = false;
  bool finished_ = false;
  bool windowClosed_ = false;
  int status_ = 0;
  long long framesRun_ = 0;
  std::vector<ofInputEvent> replay_;
  std::size_t replayNext_ = 0;
  std::ofstream record_;
};
