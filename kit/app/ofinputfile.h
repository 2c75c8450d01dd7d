#pragma once
// Reads a file of input events written by a recording run (one ofInputEvent line each, in
// frame order). Blank lines and lines starting with '#' are skipped.
//
//   std::vector<ofInputEvent> events;
//   std::string error;
//   if (!ofInputFile::read("run.txt", events, error)) ofLogLine("app", error);
//   // error: "run.txt:7: not an input event: 12 key down"

#include <string>
#include <vector>

#include "kit/app/ofinputevent.h"

class ofInputFile {
 public:
  // No line of a recording comes near this.
  static constexpr std::size_t kMaxLineBytes = 4096;
  // Mouse positions are window pixels, give or take a window off the screen.
  static constexpr int kMaxCoordinate = 1000000;

  // False with a one-line error naming the file (and the line) when the file is not a
  // regular file, cannot be read to its end, a line is longer than kMaxLineBytes or
  // malformed, a position lies beyond ±kMaxCoordinate, or a frame goes back in time; events
  // is then left empty. The line is quoted at most 80 characters long, control bytes escaped.
  static bool read(const std::string& path, std::vector<ofInputEvent>& events, std::string& error);
  // The same for the text of a file; name is what the error calls it.
  static bool parse(const std::string& text, const std::string& name,
                    std::vector<ofInputEvent>& events, std::string& error);
};
