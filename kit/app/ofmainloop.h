#pragma once
// The frame loop, one frame at a time, for ofRunApp and for benchmarks that time frames.
//
//   ofMainLoop loop(new Game);          // takes ownership
//   if (loop.start()) {
//     while (loop.frame()) {}
//   }
//   int status = loop.finish();

#include <string>
#include <vector>

#include "kit/app/ofbaseapp.h"
#include "kit/app/ofeventqueue.h"
#include "kit/app/ofgamepad.h"
#include "kit/app/ofinputevent.h"
#include "kit/utils/ofoutputfile.h"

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
  // One frame; false when the loop should end. The frame drawn is shown after the next
  // frame's update. While the window is out of focus a frame only waits 1/60 s and steps
  // the sound's fade (see followFocus).
  bool frame();
  // exit() (when started), deletes the app, shuts the sound down, closes the window;
  // returns the exit status: 1 in place of 0 when an output could not be written, or a
  // screenshot was asked for a frame the run never reached.
  int finish();

 private:
  // Shows the frame drawn last, if it is not shown yet.
  void presentDrawnFrame();
  void pollWindowEvents();
  void handleKeyDown(const SDL_KeyboardEvent& key, const std::string& text, ofEventQueue& queue);
  // Losing the focus pauses the game: keys held are let go, nothing more reaches the app,
  // the clock pauses and the sound fades out; regaining it resumes and fades the sound
  // back in.
  void followFocus(bool focused, ofEventQueue& queue);
  // The record file could not be opened or written: told once, and recording stops; the
  // path is left as it was before the run.
  void failRecord(const std::string& reason);
  void deliver(const ofInputEvent& event);
  bool screenshotDue(long long frameNumber) const;
  void takeScreenshots(long long frameNumber);
  // One line for each screenshot whose frame never came.
  void reportMissedScreenshots() const;

  ofBaseApp* app_;
  bool started_ = false;
  bool finished_ = false;
  bool windowClosed_ = false;
  bool paused_ = false;
  // A frame is drawn and waits to be shown (see frame()).
  bool framePending_ = false;
  // The focus pause paused the clock (it was not paused already).
  bool clockPaused_ = false;
  ofGamepad gamepad_;
  int status_ = 0;
  long long framesRun_ = 0;
  std::vector<ofInputEvent> replay_;
  std::size_t replayNext_ = 0;
  // Which of the run options' screenshots had their frame.
  std::vector<bool> shotsTaken_;
  ofOutputFile record_;
};
