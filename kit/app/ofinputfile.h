#pragma once
// Reads a file of input events written by a recording run (one ofInputEvent line each, in
// frame order). Blank lines and lines starting with '#' are skipped.
//
//   std::vector<ofInputEvent> events;
//   std::string error;
//   if (!ofInputFile::read("run.txt", events, error)) std::cerr << error << '\n';
//   // error: "run.txt:7: not an input event: 12 key down"

#include <istream>
#include <string>
#include <vector>

#include "kit/app/ofinputevent.h"

class ofInputFile {
 public:
  // False with a one-line error naming the file (and the line) when the file cannot be read,
  // a line is malformed or a frame goes back in time; events is then left empty.
  static bool read(const std::string& path, std::vector<ofInputEvent>& events,
                   std::string& error);
  // The same for text already open; name is what the error calls it.
  static bool read(std::istream& in, const std::string& name, std::vector<ofInputEvent>& events,
                   std::string& error);
};
