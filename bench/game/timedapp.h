#pragma once
// Stands between the frame loop and an application and times the application's own share of
// each frame: its update and its draw, with the slot it was in and whether a scene started or
// the page was turning. The rest of the frame (the batch flush, the rasteriser, the swap) is
// the loop's; the caller times loop.frame() as a whole.
//
//   std::vector<TimedApp::Frame> frames;
//   auto* game = new Veltrane(config);
//   ofMainLoop loop(new TimedApp(game, frames));   // the loop owns both
//   while (loop.frame()) {}

#include <vector>

#include "kit/of.h"

class Veltrane;

class TimedApp : public ofBaseApp {
 public:
  struct Frame {
    unsigned slot = 0;
    // A new scene was made in this frame's update (its Setup, Update and both off-screen
    // pictures included).
    bool scene_started = false;
    bool turning_page = false;
    double update_ms = 0;
    double draw_ms = 0;
    // The whole frame, filled in by whoever drives the loop: its wall time and the CPU time
    // of the whole process in it (the rasteriser's threads too).
    double frame_ms = 0;
    double cpu_ms = 0;
  };

  // Owns game; appends one Frame to frames per frame drawn.
  TimedApp(Veltrane* game, std::vector<Frame>& frames);
  ~TimedApp() override;
  TimedApp(const TimedApp&) = delete;
  TimedApp& operator=(const TimedApp&) = delete;

  void setup() override;
  void update() override;
  void draw() override;
  void exit() override;
  void keyPressed(int key) override;
  void keyReleased(int key) override;
  void mouseMoved(int x, int y) override;
  void mouseDragged(int x, int y, int button) override;
  void mousePressed(int x, int y, int button) override;
  void mouseReleased(int x, int y, int button) override;

 private:
  Veltrane* game;
  std::vector<Frame>& frames;
  Frame current;
};
