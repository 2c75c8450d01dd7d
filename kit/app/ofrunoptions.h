#pragma once
// How the frame loop runs, for tests, benchmarks and reproducible runs. Set before
// ofSetupOpenGL.
//
//   ofRunOptions options;
//   options.fixedClock = true;                   // elapsed time is frame / 60
//   options.uncapped = true;                     // no frame-rate wait, no vsync
//   options.maxFrames = 300;                     // frames 0 to 299, then the loop ends
//   options.screenshots.push_back({120, "frame120.png"});
//   options.recordFile = "events.txt";           // every delivered event, one line each
//   ofSetRunOptions(options);

#include <string>
#include <utility>
#include <vector>

struct ofRunOptions {
  bool fixedClock = false;
  bool uncapped = false;
  // Frames to run before the loop ends by itself; -1: no limit.
  long long maxFrames = -1;
  // PNG of the window after the draw of that frame.
  std::vector<std::pair<long long, std::string>> screenshots;
  // Writes each delivered key and mouse event as a line (see ofinputevent.h).
  std::string recordFile;
  // Replays the events of such a file, each at its frame; the real keyboard and mouse are
  // not heard then (injected events still are).
  std::string inputFile;
  // Desktop full screen, whatever mode ofSetupOpenGL gets.
  bool fullscreen = false;
  // Draws only the frames a screenshot needs: long test runs play the same game
  // without paying for pictures nobody looks at.
  bool drawOnlyScreenshots = false;
  // Controller mappings (gamecontrollerdb.txt) read when the loop starts, where they exist.
  std::vector<std::string> gamepadMappingFiles;
};

void ofSetRunOptions(const ofRunOptions& options);
const ofRunOptions& ofGetRunOptions();
